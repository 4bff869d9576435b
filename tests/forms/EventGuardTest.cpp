/*
 * Checks that failures thrown in event handlers end inside runGuarded and reach the right place.
 * An error goes to the installed sink; without a sink, or when the sink itself throws, it is shown
 * in a plain error box, which the dialog responder records. The sink is global state, so the
 * fixture removes it after each test.
 */
#include "forms/EventGuard.h"
#include "forms/ScopedDialogResponder.h"
#include "platform/Error.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A sink that records each message and can then fail on request. The returned function holds a
// pointer to this object, so the spy must outlive its use as the sink.
struct SinkSpy
{
    QStringList received;
    bool throws = false;

    forms::UnhandledErrorSink sink()
    {
        return [this](const std::exception &e) {
            received << platform::messageOf(e);
            if (throws)
                throw std::runtime_error("the dialog failed");
        };
    }
};

class EventGuardTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the global sink is gone before the spy it
    // points to.
    ~EventGuardTest() override { forms::setUnhandledErrorSink({}); }

    forms::ScopedDialogResponder dialogs;
    SinkSpy spy;
};

struct GuardCase
{
    const char *name;
    std::function<void()> handler;
    enum { NoSink, Sink, FailingSink } sink;
    QStringList reachesSink;
    QStringList plainErrorBoxes;
};

// A silent abort reaches neither place. When the sink fails, the text is already recorded there,
// and the box shows the original error, not the sink's own. A thrown int has no message, so a
// fixed text is shown.
TEST_F(EventGuardTest, RoutesEveryKindOfFailureToItsPlace)
{
    const auto silent = [] { throw platform::SilentAbort(); };
    const auto failure = [] { throw platform::Error(QStringLiteral("Falhou ao gravar")); };
    const auto stdFailure = [] { throw std::runtime_error("sem conexão"); };
    const auto unknown = [] { throw 42; };
    const GuardCase cases[] = {
        {"silent abort with sink", silent, GuardCase::Sink, {}, {}},
        {"silent abort without sink", silent, GuardCase::NoSink, {}, {}},
        {"error with sink", failure, GuardCase::Sink, {"Falhou ao gravar"}, {}},
        {"error without sink", failure, GuardCase::NoSink, {}, {"Falhou ao gravar"}},
        {"std error without sink", stdFailure, GuardCase::NoSink, {}, {"sem conexão"}},
        {"failing sink falls back to the box", failure, GuardCase::FailingSink, {"Falhou ao gravar"},
         {"Falhou ao gravar"}},
        {"not an exception class", unknown, GuardCase::NoSink, {}, {"Erro desconhecido."}},
        {"no failure", [] {}, GuardCase::Sink, {}, {}},
    };
    for (const GuardCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Both recorders are shared by the cases and have to be emptied before each one.
        dialogs.clear();
        spy.received.clear();
        spy.throws = c.sink == GuardCase::FailingSink;
        forms::setUnhandledErrorSink(c.sink == GuardCase::NoSink ? forms::UnhandledErrorSink() : spy.sink());

        forms::runGuarded(c.handler);

        EXPECT_EQ(spy.received, c.reachesSink);
        EXPECT_EQ(dialogs.messageTexts(), c.plainErrorBoxes);
        for (const forms::MessageRequest &box : dialogs.messages()) {
            EXPECT_EQ(box.kind, forms::MessageKind::Error);
            EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }
}

TEST_F(EventGuardTest, ErrorBoxThatFailsIsNotThrownOn)
{
    dialogs.answerMessagesWith([](const forms::MessageRequest &) -> QMessageBox::StandardButton {
        throw std::runtime_error("no display");
    });
    forms::runGuarded([] { throw platform::Error(QStringLiteral("x")); });
    // The request is recorded before the answering function throws, so the text is there although
    // the box failed; the second exception must stay inside runGuarded.
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"x"});
}

class Receiver : public QObject
{
public:
    // Counts before throwing, so the call is seen even though it fails. It takes no argument
    // although clicked carries a bool.
    void fail() { ++calls; throw platform::Error(QStringLiteral("handler failed")); }
    int calls = 0;
};

TEST_F(EventGuardTest, BoundHandlersRunGuardedWithTheArgumentsTheyTake)
{
    forms::setUnhandledErrorSink(spy.sink());
    QPushButton button;
    button.setCheckable(true);
    Receiver receiver;
    QList<bool> checkedSeen;
    forms::onEvent(&button, &QPushButton::clicked, &receiver, &Receiver::fail);
    forms::onEvent(&button, &QPushButton::clicked, &receiver, [&](bool checked) { checkedSeen << checked; });

    // Each click toggles the button, giving true and then false. The failure in the first handler
    // must not keep the second from running.
    button.click();
    button.click();

    EXPECT_EQ(receiver.calls, 2);
    EXPECT_EQ(spy.received, QStringList({"handler failed", "handler failed"}));
    EXPECT_EQ(checkedSeen, QList<bool>({true, false}));
}

} // namespace
