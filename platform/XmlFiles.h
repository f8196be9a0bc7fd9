#pragma once

#include "common/Ports.h"

#include <QString>

namespace pof {

/// Reads the question files from disk. Only well-formed UTF-8 that declares no entity is accepted.
class XmlFiles : public QuestionFiles {
public:
    /// The folder that holds `data`: the program's own, or else the one where it is installed.
    static QString shippedFolder();

    explicit XmlFiles(QString folder) : folder_(std::move(folder)) {}

    std::optional<std::vector<Row>> read(const std::string& path) override;

private:
    QString folder_;
};

} // namespace pof
