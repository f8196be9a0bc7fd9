/*
 * Answers the program's requests to the operating system through Qt; quitting only asks the event
 * loop to end, so the call returns.
 */
#include "platform/QtSystem.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSysInfo>
#include <QUrl>

namespace pof {

std::string QtSystem::name() const {
    return QSysInfo::prettyProductName().toStdString();
}

void QtSystem::openLink(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void QtSystem::quit() {
    QCoreApplication::quit();
}

} // namespace pof
