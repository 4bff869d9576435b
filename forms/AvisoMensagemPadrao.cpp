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
    void FecharMensagens() override { FecharMensagensPadrao(); }
};

} // namespace

AvisoOperador &avisoMensagemPadrao()
{
    static AvisoMensagemPadrao aviso;
    return aviso;
}
