/*
 * Passes operator messages and requests to close them on to the standard message dialog, through
 * one stateless object that all callers of avisoMensagemPadrao share.
 */
#include "forms/AvisoMensagemPadrao.h"

#include "forms/TF_MensagemPadrao.h"

namespace {

class AvisoMensagemPadrao : public AvisoOperador
{
public:
    void MostrarMensagem(const QString &mensagem, int tamanhoFonte, bool somErro, quint64 grupo) override
    {
        ExibeMensagemPadrao(mensagem, tamanhoFonte, somErro, grupo);
    }
    void fecharMensagens() override { fecharMensagensPadrao(); }
};

} // namespace

AvisoOperador &avisoMensagemPadrao()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls.
    static AvisoMensagemPadrao aviso;
    return aviso;
}
