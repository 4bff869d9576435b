#pragma once

#include "CheckFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QToolButton>
#include <initializer_list>
#include <string>
#include <utility>

// The console on the demo plant, opened on unit 1 and today (the session's unit and date).
class ConsoleFixture : public CheckFixture
{
protected:
    void TearDown() override { console.reset(); }

    void openConsole() { console = std::make_unique<TF_ConferenciaFisicaRedespacho>(); }

    template <typename T>
    T *child(const char *name)
    {
        T *found = console->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void tick(std::initializer_list<std::pair<const char *, bool>> boxes)
    {
        for (const auto &[name, checked] : boxes)
            child<QCheckBox>(name)->setChecked(checked);
    }

    void click(const char *button) { child<QToolButton>(button)->click(); }
    bool enabled(const char *button) { return child<QToolButton>(button)->isEnabled(); }
    void showRedespachos() { child<QTabWidget>("PgC_Suprimentos")->setCurrentIndex(1); }
    void showCompras() { child<QTabWidget>("PgC_Suprimentos")->setCurrentIndex(0); }

    // "numero:label" per row of the active list.
    std::string compras() { return listed(*console->Qr_Compras, {"NUMERO_ORDEM_COMPRA", "SITUACAO_COMPRA"}).join(" | ").toStdString(); }
    std::string redespachos() { return listed(*console->Q_Redespacho, {"NUMERO_ORDEM_COMPRA", "SITUACAO_REDESPACHO"}).join(" | ").toStdString(); }

    // Puts the list's cursor on the first row that matches.
    static void selectRow(db::Query &q, const QString &field, const QVariant &value)
    {
        ASSERT_TRUE(q.locate(field, value)) << field.toStdString();
    }

    std::unique_ptr<TF_ConferenciaFisicaRedespacho> console;
};
