// Writes the app's icon, as the app itself draws it, to the PNG file given as its argument.

#include "assets/Assets.h"
#include "platform/QtTypesetter.h"
#include "platform/Renderer.h"
#include "scene/Stage.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    constexpr double side = 256;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    pof::QtTypesetter typesetter;
    pof::Stage stage({side, side}, typesetter);
    stage.root().adopt(pof::Assets().create(stage, "Icone")).scaleToWidth(side);
    return pof::Renderer::picture(stage).save(QGuiApplication::arguments().value(1), "PNG") ? 0 : 1;
}
