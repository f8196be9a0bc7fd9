#include "platform/JsonStores.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>

namespace pof {
namespace {

/// A value as the file writes it.
QByteArray textOf(const QJsonValue& json) {
    const QByteArray list = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

/// Undefined, which leaves the member out, if the text is not a JSON value.
QJsonValue fromText(const std::string& text) {
    return QJsonDocument::fromJson('[' + QByteArray::fromStdString(text) + ']').array().at(0);
}

/// What the app can hold as it is, or else the value's text; a list keeps its length all the same.
Stores::Value fromJson(const QJsonValue& json) {
    if (json.isBool())
        return json.toBool();
    if (json.isString())
        return json.toString().toStdString();
    std::vector<int> numbers;
    bool whole = json.isArray();
    const QJsonArray array = json.toArray();
    numbers.reserve(array.size());
    for (const auto& item : array) {
        const double number = item.toDouble(0.5);
        const bool isInt = number >= INT_MIN && number <= INT_MAX && number == std::trunc(number);
        numbers.push_back(isInt ? static_cast<int>(number) : -1);
        whole = whole && isInt;
    }
    if (whole)
        return numbers;
    return Stores::Kept{textOf(json).toStdString(), std::move(numbers)};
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
    QJsonValue operator()(const Stores::Kept& kept) const { return fromText(kept.text); }
};

/// What some editors write at the start of a UTF-8 file.
constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";

/// The JSON object of a file; of one that is cut short or damaged, the members that lie whole before the
/// damage. The parser tells where it failed, so one pass over the text finds where the last sound member
/// ends.
QJsonObject soundPart(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError)
        return document.object();
    // The parser passes over a byte-order mark, so the scan below does too.
    if (!bytes.sliced(bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0).trimmed().startsWith('{'))
        return {};

    // Where members of the object itself end, up to the place of failure.
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    bool inWord = false;     // true, false, null or a number,
    bool inNumber = false;   // which may go on past the place of failure.
    qsizetype valueEnd = -1; // A value ends here, whole.
    std::array<qsizetype, 3> commas{-1, -1, -1};
    // The place of failure of a text cut short lies past its end.
    const qsizetype failure = std::min<qsizetype>(error.offset, bytes.size());
    for (qsizetype i = 0; i < failure; ++i) {
        const char c = bytes.at(i);
        const auto u = static_cast<unsigned char>(c);
        if (inText) {
            inText = escaped || c != '"';
            escaped = !escaped && c == '\\';
            if (!inText && depth == 1)
                valueEnd = i + 1;
            continue;
        }
        if (depth == 1 && (std::isalnum(u) || c == '+' || c == '-' || c == '.')) {
            inNumber = inWord ? inNumber : !std::isalpha(u);
            inWord = true;
            valueEnd = inNumber ? valueEnd : i + 1;
            continue;
        }
        if (inWord)
            valueEnd = i;
        inWord = false;
        switch (c) {
        case '"': inText = true; break;
        case '{':
        case '[': ++depth; break;
        case '}':
        case ']':
            if (--depth == 1)
                valueEnd = i + 1;
            break;
        case ',':
            if (depth == 1)
                commas = {commas[1], commas[2], i};
            break;
        default: break;
        }
    }

    // The parser places its failure at the start of a word that the text ends on, though the word may be
    // whole.
    if (depth == 1 && !inText && !(inWord && inNumber))
        for (qsizetype i = failure; i < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes.at(i)));
             ++i)
            valueEnd = i + 1;

    // The parser may report its failure past the word that it could not read and the comma after it: the last
    // few commas are tried in turn.
    for (const qsizetype end : {valueEnd > commas[2] ? valueEnd : -1, commas[2], commas[1], commas[0]}) {
        if (end <= 0)
            continue;
        const QJsonDocument sound = QJsonDocument::fromJson(bytes.left(end) + '}', &error);
        if (error.error == QJsonParseError::NoError)
            return sound.object();
    }
    return {};
}

} // namespace

QString JsonStores::userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString JsonStores::pathOf(const std::string& name) const {
    return folder_.filePath(QString::fromStdString(name) + ".json");
}

Stores::Content JsonStores::load(const std::string& name) {
    Content content;
    QFile file(pathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QJsonObject object = soundPart(file.readAll());
    for (auto member = object.begin(); member != object.end(); ++member)
        content.emplace(member.key().toStdString(), fromJson(member.value()));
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
