/*
 * Passes a worker's function to the thread of a QObject through Qt's event queue and blocks the
 * worker until the function has run or parar is called. The worker and the queued call share State
 * by pointer, so it outlives the UiCall if a call is still queued. The mutex guards the stop and
 * completion flags, and the condition variable wakes the waiters.
 */
#include "labels/UiCall.h"

#include <QMetaObject>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>

struct UiCall::State
{
    std::mutex mutex;
    std::condition_variable changed;
    bool parado = false;
    int passosEmCurso = 0; // steps on the user-interface thread's stack; touched there only
};

UiCall::UiCall() : m_state(std::make_shared<State>()) {}

bool UiCall::executar(QObject *context, std::function<void()> fn)
{
    // Waiting here for a call queued to this same thread would block forever, so fn runs directly.
    if (context->thread() == QThread::currentThread()) {
        try {
            fn();
        } catch (...) {
        }
        return true;
    }
    // Shared, not a local reference: after a stop the worker may return while the step is still
    // running and will set it later.
    auto done = std::make_shared<bool>(false);
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->parado)
            return false;
    }
    const bool posted = QMetaObject::invokeMethod(
        context,
        [state = m_state, done, fn = std::move(fn)] {
            {
                // Asked again because parar may come between the posting and the start.
                std::lock_guard lock(state->mutex);
                if (state->parado)
                    return;
            }
            ++state->passosEmCurso;
            try {
                fn();
            } catch (...) {
                // Exceptions must not reach the event loop; the steps report their own problems.
            }
            --state->passosEmCurso;
            std::lock_guard lock(state->mutex);
            *done = true;
            state->changed.notify_all();
        },
        Qt::QueuedConnection);
    if (!posted)
        return false;
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [&] { return *done || m_state->parado; });
    return *done;
}

void UiCall::aguardar(int ms)
{
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_state->parado; });
}

void UiCall::parar()
{
    std::lock_guard lock(m_state->mutex);
    m_state->parado = true;
    m_state->changed.notify_all();
}

bool UiCall::parado() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->parado;
}

bool UiCall::passoEmCurso() const
{
    return m_state->passosEmCurso > 0;
}
