#pragma once

#include "common/Ports.h"

#include <QDir>

namespace pof {

/// Each store is a JSON file named after it, replaced atomically.
class JsonStores : public Stores {
public:
    /// The user's application data folder.
    static QString userFolder();

    explicit JsonStores(const QString& folder) : folder_(folder) {}

    Content load(const std::string& name) override;
    void flush(const std::string& name, const Content& content) override;

private:
    QString pathOf(const std::string& name) const;

    QDir folder_;
};

} // namespace pof
