/*
 * Keeps a plain pointer to the current notifier and answers with a function-local logging one
 * while that pointer is null, so callers need no check.
 */
#include "module/AvisoOperador.h"

#include <QDebug>

namespace {

class AvisoNoLog : public AvisoOperador
{
public:
    void MostrarMensagem(const QString &mensagem, int, bool, quint64) override { qWarning().noquote() << "Operator message:" << mensagem; }
    void fecharMensagens() override {}
};

AvisoOperador *g_aviso = nullptr;

} // namespace

void definirAvisoOperador(AvisoOperador *aviso) { g_aviso = aviso; }

AvisoOperador &avisoOperador()
{
    static AvisoNoLog log;
    return g_aviso ? *g_aviso : log;
}
