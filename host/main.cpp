#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Conferência Física de Suprimentos"));
    label.show();
    return app.exec();
}
