#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QObject;

// The operator messages of the label jobs of one request (or of one job of many labels): a
// message that repeats is shown once, with how many labels it concerns so far, and from it the
// operator can stop the labels still to come. User-interface thread only.
namespace forms {

struct GrupoMensagensConfig
{
    int etiquetas = 0;                            // labels of the request
    std::function<void()> parar;                  // stops the labels still to come
    std::function<void(int recusadas)> recusada;  // a label was not printed (count so far)
};

// Opens a group that lives as long as its owner; returns its id for the jobs' records.
quint64 abrirGrupoMensagens(QObject *dono, GrupoMensagensConfig config);

// Shows a message of a group's job, or counts it when the group shows it already or has shown
// it; false when the group is unknown (the caller shows the message itself).
bool exibirMensagemDoGrupo(quint64 grupo, const QString &mensagem, int tamanhoFonte, bool disparaSomErro);

} // namespace forms
