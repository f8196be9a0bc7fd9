/*
 * Turns an XML file into rows of strings: each child of the root element is a row, and each child
 * of that a trimmed cell. `read` joins folder and path without adding a separator, decodes the
 * bytes as UTF-8 and hands the text to `parse`. A failure at any stage gives nullopt, not the rows
 * read so far.
 */
#include "platform/XmlFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace pof {
namespace {

std::optional<std::vector<QuestionFiles::Row>> parse(const QString& text) {
    QXmlStreamReader xml(text);
    // Entities are declared before the root element, so they are refused before any cell is read.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement)
        if (!xml.entityDeclarations().isEmpty() || (xml.isDTD() && xml.text().contains(u"<!ENTITY")))
            return std::nullopt;

    std::vector<QuestionFiles::Row> rows;
    while (xml.readNextStartElement()) {
        QuestionFiles::Row& row = rows.emplace_back();
        while (xml.readNextStartElement())
            row.push_back(
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toStdString());
    }
    // Reads on past the root element, so that an error after it also rejects the file.
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? std::nullopt : std::optional(std::move(rows));
}

} // namespace

QString XmlFiles::shippedFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    return program.exists("data") ? program.path() : program.filePath(INSTALLED_DATA_FOLDER);
}

std::optional<std::vector<QuestionFiles::Row>> XmlFiles::read(const std::string& path) {
    QFile file(folder_ + QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.readAll());
    return decoder.hasError() ? std::nullopt : parse(text);
}

} // namespace pof
