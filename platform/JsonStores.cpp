#include "platform/JsonStores.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace pof {
namespace {

/// A list keeps its length: what is not a whole number reads as -1, which no store accepts.
std::optional<Stores::Value> fromJson(const QJsonValue& json) {
    if (json.isBool())
        return json.toBool();
    if (json.isString())
        return json.toString().toStdString();
    if (!json.isArray())
        return std::nullopt;
    std::vector<int> numbers;
    for (const auto& number : json.toArray())
        numbers.push_back(number.toInt(-1));
    return numbers;
}

struct ToJson {
    QJsonValue operator()(bool value) const { return value; }
    QJsonValue operator()(const std::string& text) const { return QString::fromStdString(text); }
    QJsonValue operator()(const std::vector<int>& numbers) const {
        QJsonArray array;
        for (const int number : numbers)
            array.append(number);
        return array;
    }
};

/// The JSON object of a file; of one that is cut short or damaged, the members before the damage.
QJsonObject soundPart(QByteArray bytes) {
    QJsonDocument document = QJsonDocument::fromJson(bytes);
    while (document.isNull() && !bytes.isEmpty()) {
        document = QJsonDocument::fromJson(bytes + '}');
        bytes.truncate(bytes.lastIndexOf(','));
    }
    return document.object();
}

} // namespace

QString JsonStores::userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString JsonStores::pathOf(const std::string& name) const {
    return folder_.filePath(QString::fromStdString(name) + ".json");
}

Stores::Content JsonStores::load(const std::string& name) {
    constexpr qint64 longestStore = 16384;
    Content content;
    QFile file(pathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QJsonObject object = soundPart(file.read(longestStore));
    for (auto member = object.begin(); member != object.end(); ++member)
        if (auto value = fromJson(member.value()))
            content.emplace(member.key().toStdString(), std::move(*value));
    return content;
}

void JsonStores::flush(const std::string& name, const Content& content) {
    QJsonObject object;
    for (const auto& [key, value] : content)
        object.insert(QString::fromStdString(key), std::visit(ToJson{}, value));

    // A failure is not reported: the app goes on with what it holds in memory.
    folder_.mkpath(".");
    QSaveFile file(pathOf(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
        file.commit();
    }
}

} // namespace pof
