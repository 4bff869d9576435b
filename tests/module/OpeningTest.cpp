/*
 * Opens the check console through the module's application object, with the local clock set to a
 * chosen offset from the server's, and checks whether the console appears or a message refuses it.
 * SetUp prepares the host's connection before the module is loaded and synchronised with it;
 * TearDown goes the other way. A responder created in each pass records modal runs and message
 * texts, so they are counted per case.
 */
#include <QApplication>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

#include "check/U_ConferenciaFisicaRedespacho.h"
#include "forms/ScopedDialogResponder.h"
#include "library/ModuleApplication.h"
#include "module/SharedRoutines.h"
#include "support/TestDatabase.h"

namespace {

// The module loaded into this process and synchronised with a host connection to the demo plant.
class Opening : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        db.loadDemoPlant();
        host = db.connect();
        ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK);
        PQclear(PQexec(host.get(), "CALL voran.pkg_voran__set_empresa(1)"));
        ModuleApplication::load();
        app = ModuleApplication::instance();
        app->DBSync(host.get());
    }
    void TearDown() override
    {
        // The module was handed the raw host handle, so it is unloaded while that connection is
        // still open.
        ModuleApplication::unload();
        host.reset();
    }

    ModuleApplication *app = nullptr;
    testsupport::PgConnection host;
};

constexpr double kMinute = 1.0 / 1440;

} // namespace

// The workstation's clock may be up to three hours off the server's for a modal console; a
// modeless one opens whatever the clocks say.
TEST_F(Opening, ModalConsoleRefusedOnlyWhenTheClocksDifferByMoreThanThreeHours)
{
    struct Case
    {
        double localMinusServerDays;
        bool modal, shown;
    };
    // 0.125 of a day is three hours, so the modal cases lie at 179 and 181 minutes on either side.
    // The modeless case is a whole day off and still opens.
    const Case cases[] = {
        {0.125 - kMinute, true, true},
        {-0.125 + kMinute, true, true},
        {0.125 + kMinute, true, false},
        {-(0.125 + kMinute), true, false},
        {1.0, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.localMinusServerDays);
        const QDateTime server = GetDataHoraServidor();
        // Days become milliseconds here: 0.125 gives 10800000.
        app->setLocalClock([&] { return server.addMSecs(qint64(c.localMinusServerDays * 86400000)); });
        forms::ScopedDialogResponder answers;
        app->Ex_F_ConferenciaFisicaRedespacho(c.modal);
        if (c.modal) {
            EXPECT_EQ(answers.modalRuns().size(), c.shown ? 1 : 0);
            EXPECT_EQ(answers.messageTexts(),
                      c.shown ? QStringList() : QStringList{"Data/hora do servidor é muito diferente do computador local."});
            EXPECT_EQ(F_ConferenciaFisicaRedespacho, nullptr) << "a modal console is destroyed in both cases";
        } else {
            ASSERT_NE(F_ConferenciaFisicaRedespacho, nullptr);
            EXPECT_TRUE(F_ConferenciaFisicaRedespacho->isVisible());
            EXPECT_TRUE(answers.messageTexts().isEmpty());
        }
    }
}
