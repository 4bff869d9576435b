#pragma once

#include <QString>

// How work that runs away from the screens (the label jobs) tells the operator something. The
// program's top sets the one that shows it; until then a message only goes to the log.
// User-interface thread only.
class AvisoOperador
{
public:
    virtual ~AvisoOperador() = default;
    // Shows the message and returns once the operator has closed it. Messages of one group (the
    // labels of one request) may be shown once for all of them; 0 is no group.
    virtual void MostrarMensagem(const QString &mensagem, int tamanhoFonte, bool somErro, quint64 grupo) = 0;
    // Closes every message still open (the module is going away).
    virtual void fecharMensagens() = 0;
};

// Not owned; nullptr goes back to the log.
void definirAvisoOperador(AvisoOperador *aviso);
// Never null.
AvisoOperador &avisoOperador();
