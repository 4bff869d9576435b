#include "forms/AvisoMensagemPadrao.h"

#include "forms/TF_MensagemPadrao.h"

namespace {

class AvisoMensagemPadrao : public AvisoOperador
{
public:
    void MostrarMensagem(const QString &mensagem, int tamanhoFonte, bool somErro) override
    {
        ExibeMensagemPadrao(mensagem, tamanhoFonte, somErro);
    }
    void FecharMensagens() override { FecharMensagensPadrao(); }
};

} // namespace

AvisoOperador &avisoMensagemPadrao()
{
    static AvisoMensagemPadrao aviso;
    return aviso;
}
