// The demo plant's template layouts, filled with their statements' data and printed to the
// virtual printer at 203 and at 300 dpi, give the same label at two scales.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cmath>

#include "BarcodeReader.h"
#include "labels/TParametrosEtiqueta.h"
#include "labels/U_EtiquetaZPL.h"
#include "module/ModuleFixture.h"
#include "platform/print/preview/LabelPreview.h"

using db::DataType;
using print::preview::PreviewElement;

namespace {

// LPT1 is mapped to the preview device, so each print ends as a .zpl file in the temporary folder,
// from which print() reads it back.
class DemoPreview : public ModuleFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db.loadDemoPlant();
        previousSettings = qgetenv("CONFERENCIA_SETTINGS");
        // The variable and the ini file must be in place before ModuleFixture::SetUp, so that
        // settings read while the module is set up already name the virtual printer.
        qputenv("CONFERENCIA_SETTINGS", dir.filePath(QStringLiteral("conferencia.ini")).toUtf8());
        QSettings s(dir.filePath(QStringLiteral("conferencia.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("ports/LPT1"), QStringLiteral("preview:"));
        s.setValue(QStringLiteral("print/previewFolder"), dir.filePath(QStringLiteral("labels")));
        ModuleFixture::SetUp();
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        qputenv("CONFERENCIA_SETTINGS", previousSettings);
    }

    // The text the virtual printer received for one print of the layout at a resolution.
    QByteArray print(double layout, const TParametrosEtiquetaList &parametros, const char *resolucao)
    {
        const QDir folder(dir.filePath(QStringLiteral("labels")));
        // Earlier prints of the same test stay in the folder, so this print's file is found as the
        // name missing from the first listing.
        const QStringList before = folder.entryList({QStringLiteral("*.zpl")}, QDir::Files);
        EXPECT_TRUE(ImprimirEtiquetaZPL(parametros, QStringLiteral("LPT1"), {}, QString::fromLatin1(resolucao), layout));
        QStringList after = folder.entryList({QStringLiteral("*.zpl")}, QDir::Files);
        for (const QString &b : before)
            after.removeAll(b);
        EXPECT_FALSE(after.isEmpty());
        // With no new file, value(0) gives an empty name and the path is the folder itself, which
        // cannot be opened as a file; the caller then gets empty bytes after the failure recorded
        // above.
        QFile f(folder.filePath(after.value(0)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QByteArray previousSettings;
};

void expectScaled(const QByteArray &text203, const QByteArray &text300)
{
    const auto a = print::preview::renderLabel(text203, 203);
    const auto b = print::preview::renderLabel(text300, 300);
    EXPECT_TRUE(a.problems.isEmpty()) << a.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(b.problems.isEmpty()) << b.problems.join(QLatin1Char('\n')).toStdString();
    // Elements are paired by index, so the counts must agree before the loop. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    ASSERT_EQ(a.elements.size(), b.elements.size());
    ASSERT_FALSE(a.elements.isEmpty());
    // At x = 400 this factor expects 600; the ratio 300/203 would give 591, well outside the 2
    // dots allowed below.
    const double k = 300.0 / 200.0; // the templates convert 200-dot units to 300 dpi
    for (int i = 0; i < a.elements.size(); ++i) {
        const PreviewElement &e = a.elements[i], &f = b.elements[i];
        EXPECT_EQ(e.kind, f.kind);
        EXPECT_EQ(e.data, f.data);
        EXPECT_FALSE(e.data.contains(QStringLiteral("<<"))) << "placeholder left: " << e.data.toStdString();
        EXPECT_NEAR(f.box.x(), e.box.x() * k, 2) << e.data.toStdString();
        EXPECT_NEAR(f.box.y(), e.box.y() * k, 2) << e.data.toStdString();
        // The allowance grows with the size: an element 200 dots high at 300 dpi may differ by 2 +
        // 6 = 8 dots.
        EXPECT_NEAR(f.box.height(), e.box.height() * k, 2 + 0.03 * f.box.height()) << e.data.toStdString();
        // Bars are whole dots wide: a 3-dot module becomes 5 dots, not 4.5.
        const double widthTolerance = e.kind == PreviewElement::Kind::Barcode ? 0.12 : 0.04;
        // For a barcode 100 modules wide, 300 dots become 500 where 450 are expected: 50 off,
        // within 3 + 0.12 * 500 = 63. The 0.04 used for other kinds would allow only 23.
        EXPECT_NEAR(f.box.width(), e.box.width() * k, 3 + widthTolerance * f.box.width()) << e.data.toStdString();
    }
}

TEST_F(DemoPreview, ItemLabelLayoutAtTwoResolutions)
{
    TParametrosEtiquetaList p;
    p.Add(QStringLiteral("QUANTIDADE"), DataType::Float, 12.0);
    p.Add(QStringLiteral("CODIGO_PRODUTO"), DataType::String, QStringLiteral("1001"));
    const QByteArray a = print(1, p, "1"), b = print(1, p, "2");
    expectScaled(a, b);
    const auto label = print::preview::renderLabel(a, 203);
    // Without this flag a label with no barcode would pass, since the check inside the loop would
    // not run.
    bool barcode = false;
    for (const auto &e : label.elements)
        if (e.kind == PreviewElement::Kind::Barcode) {
            barcode = true;
            // The code 1001 is padded to 13 digits and the quantity 12.0 to 4. Only the beginning
            // is compared, so further data may follow.
            EXPECT_TRUE(e.data.startsWith(QStringLiteral("(2)0000000001001(Q)0012"))) << a.toStdString();
        }
    EXPECT_TRUE(barcode);
}

// The job's values for a box of a demo product.
TParametrosEtiquetaList parametrosCaixa(double produto)
{
    // The GTIN is not among these values; it depends on the product given as SEQUENCIAL_PRODUTO.
    TParametrosEtiquetaList p;
    p.Add(QStringLiteral("NUMERO_CAIXA"), DataType::String, QStringLiteral("1234567"));
    p.Add(QStringLiteral("PESO_LIQUIDO"), DataType::Float, 18.25);
    p.Add(QStringLiteral("PESO_BRUTO"), DataType::Float, 19.0);
    p.Add(QStringLiteral("QUANTIDADE"), DataType::Float, 12.0);
    p.Add(QStringLiteral("DATA_PRODUCAO"), DataType::DateTime, QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
    p.Add(QStringLiteral("DATA_VALIDADE"), DataType::DateTime, QDateTime(QDate(2027, 2, 15), QTime(8, 0)));
    p.Add(QStringLiteral("NUMERO_LOTE"), DataType::Float, 101.0);
    p.Add(QStringLiteral("ID_IDIOMA"), DataType::Float, 1.0);
    p.Add(QStringLiteral("CODIGO_EMPRESA"), DataType::Float, 1.0);
    p.Add(QStringLiteral("SEQUENCIAL_PRODUTO"), DataType::Float, produto);
    return p;
}

// BoxLabelsCarryGs1128 compares complete lists for each of these, so a layout added here must
// carry the same two symbols in the same order.
const double kTemplateBoxLayouts[] = {10.0, 12.0, 15.0};

TEST_F(DemoPreview, BoxLabelLayoutsAtTwoResolutions)
{
    const TParametrosEtiquetaList p = parametrosCaixa(1);
    for (double layout : kTemplateBoxLayouts) {
        SCOPED_TRACE(layout);
        // C++ does not fix which of the two prints runs first; that does no harm because print()
        // returns the file its own call created.
        expectScaled(print(layout, p, "1"), print(layout, p, "2"));
    }
}

// The box's GS1-128 symbols carry the product's GTIN, the weight and the dates, then the lot and
// the box number, and a scanner reads them back as element strings.
TEST_F(DemoPreview, BoxLabelsCarryGs1128)
{
    const TParametrosEtiquetaList p = parametrosCaixa(1);
    // AI 3102 is a net weight with two decimals, so 18.25 becomes 001825; the dates are written as
    // YYMMDD, 15 December 2026 as 261215.
    const QStringList esperados{QStringLiteral("(01)17891234300017(3102)001825(13)261215(17)270215"),
                                QStringLiteral("(10)101(21)1234567")};
    // A scanner gives no parentheses. The lot has variable length, so the separator 0x1D ends it
    // before AI 21; the first symbol has only fixed-length fields and needs none. The literal is
    // split because the hex escape would otherwise swallow the digits after it.
    const QStringList lidos{QStringLiteral("011789123430001731020018251326121517270215"),
                            QStringLiteral("10101\x1d" "211234567")};
    for (double layout : kTemplateBoxLayouts) {
        for (const char *resolucao : {"1", "2"}) {
            SCOPED_TRACE(std::to_string(layout) + " at " + resolucao);
            const auto label = print::preview::renderLabel(print(layout, p, resolucao), 0);
            EXPECT_TRUE(label.gs1Problems.isEmpty()) << label.gs1Problems.join(QLatin1Char('\n')).toStdString();
            QStringList dados, lidas;
            for (const auto &e : label.elements) {
                if (!e.data.startsWith(QLatin1Char('(')))
                    continue;
                dados << e.data;
                // Decodes the bars drawn in the image, not the ZPL text. A symbol that yields
                // nothing adds nothing to lidas, and the comparison of the lists then fails.
                for (const ReadSymbol &r : readSymbols(label.image, e.box)) {
                    EXPECT_TRUE(r.gs1) << r.data.toStdString();
                    lidas << r.data;
                }
            }
            EXPECT_EQ(dados, esperados);
            EXPECT_EQ(lidas, lidos);
        }
    }
}

// The Fraldinha's GTIN has a wrong check digit: its box label shows the problem, in the
// interface language.
TEST_F(DemoPreview, AWrongGtinIsAProblemOfTheBoxLabel)
{
    const QString fraldinha = db.scalar(QStringLiteral("SELECT sequencial_produto FROM voran_ven.produto WHERE codigo_produto = '10005'"));
    const QByteArray text = print(10, parametrosCaixa(fraldinha.toDouble()), "1");
    const auto label = print::preview::renderLabel(text, 0);
    ASSERT_EQ(label.gs1Problems.size(), 1) << label.gs1Problems.join(QLatin1Char('\n')).toStdString();
    // With weights 3 and 1 in turn from the left, 1789123430007 sums to 91, so the check digit
    // that completes 100 is 9, not 0.
    EXPECT_EQ(label.gs1Problems.first(),
              QStringLiteral("Código GS1 ^BC em 40,550: AI (01) \"17891234300070\": posição 14: dígito verificador '0' errado, o certo é '9'"));

    QTranslator spanish;
    ASSERT_TRUE(spanish.load(QStringLiteral(":/i18n/print_preview_es.qm")));
    QCoreApplication::installTranslator(&spanish);
    // The same ZPL text is checked again while the translator is installed. It is removed before
    // the comparison, so later tests get their messages in Portuguese again.
    const QStringList problemas = print::preview::gs1Problems(text);
    QCoreApplication::removeTranslator(&spanish);
    EXPECT_EQ(problemas, QStringList{QStringLiteral(
                             "Código GS1 ^BC en 40,550: AI (01) \"17891234300070\": posición 14: dígito verificador '0' erróneo, el correcto es '9'")});
}

} // namespace
