/*
 * Starts Qt, makes the platform services, the stage and the app, then shows the stage in a window
 * and runs the event loop. The app keeps a reference to the stage, so the stage is declared first
 * and destroyed after it.
 */
#include "app/EcranPrincipal.h"
#include "platform/JsonStores.h"
#include "platform/QtAudio.h"
#include "platform/QtSystem.h"
#include "platform/QtTypesetter.h"
#include "platform/Window.h"
#include "platform/XmlFiles.h"

#include <QGuiApplication>
#include <QIcon>
#include <QRandomGenerator>

namespace {

QIcon windowIcon(pof::Typesetter& typesetter) {
    // The icon is drawn on a small stage of its own, which leaves the app's stage untouched.
    pof::Stage stage({128, 128}, typesetter);
    stage.root().adopt(pof::Assets().create(stage, "Icone"));
    return QPixmap::fromImage(pof::Renderer::picture(stage));
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt needs its application object before pixmaps or windows can be made.
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("pile-ou-face");
    QGuiApplication::setApplicationDisplayName("Pile ou Face");
    QGuiApplication::setDesktopFileName("pile-ou-face");

    pof::QtTypesetter typesetter;
    pof::QtAudio audio;
    pof::JsonStores stores(pof::JsonStores::userFolder());
    pof::XmlFiles files(pof::XmlFiles::shippedFolder());
    pof::QtSystem system;

    pof::Stage stage(pof::Window::sizeForScreen(), typesetter);
    pof::EcranPrincipal app(stage, {audio, stores, files, system}, QRandomGenerator::system()->generate64());

    pof::Window window(stage);
    window.setTitle("Pile ou Face");
    window.setIcon(windowIcon(typesetter));
    window.open();
    return QGuiApplication::exec();
}
