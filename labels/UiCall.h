#pragma once

#include <QObject>
#include <functional>
#include <memory>

// Runs steps of a worker on the user-interface thread and waits for them, the way a screen's
// feedback steps must run. Once stopped (the module is going away) no step starts any more and a
// worker waiting for one is released at once, so nobody can deadlock on the other: the step
// still running (a message dialog, say) ends on its own and finds nothing of the worker.
// Steps therefore take what they need by value.
class UiCall
{
public:
    UiCall();

    // Runs fn on the thread of context and waits until it has run. False when stopped before
    // or while waiting. An exception fn lets out is swallowed on the user-interface thread.
    bool executar(QObject *context, std::function<void()> fn);
    // Sleeps up to ms milliseconds; returns early when stopped.
    void aguardar(int ms);
    // From any thread.
    void parar();
    bool parado() const;
    // A step of this worker is running on the user-interface thread right now (ask there).
    bool passoEmCurso() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
