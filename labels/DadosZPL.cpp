#include "labels/DadosZPL.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

bool comando(QChar c) { return c == QLatin1Char('^') || c == QLatin1Char('~'); }

bool temComando(const QString &texto) { return std::any_of(texto.begin(), texto.end(), comando); }

// The joined text with, for each character, whether it came from data.
struct Texto
{
    QString s;
    std::vector<bool> dado;

    // A command of the layout's own text starts at i: "^" and the two letters, in any case.
    bool ehComando(qsizetype i, const char *nome) const
    {
        if (i < 0 || i + 3 > s.size() || dado[i] || dado[i + 1] || dado[i + 2] || s[i] != QLatin1Char('^'))
            return false;
        return s.mid(i + 1, 2).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
    }
    bool ehInicioDeDados(qsizetype i) const { return ehComando(i, "FD") || ehComando(i, "FV"); }
};

// Where the field holding position p has its ^FD, or -1 when p is outside any field.
qsizetype inicioDoCampo(const Texto &t, qsizetype p)
{
    for (qsizetype i = p - 1; i >= 0; --i) {
        if (t.ehComando(i, "FS") || t.ehComando(i, "XA") || t.ehComando(i, "XZ"))
            return -1;
        if (t.ehInicioDeDados(i))
            return i;
    }
    return -1;
}

// The field-hex indicator of a ^FH the layout already gives the field starting before fd, if any.
std::optional<QChar> indicadorExistente(const Texto &t, qsizetype fd)
{
    for (qsizetype i = fd - 1; i >= 0; --i) {
        if (t.ehComando(i, "FS") || t.ehComando(i, "XA") || t.ehInicioDeDados(i))
            return std::nullopt;
        if (t.ehComando(i, "FH")) {
            const qsizetype a = i + 3;
            return a < fd && !comando(t.s[a]) ? t.s[a] : QLatin1Char('_');
        }
    }
    return std::nullopt;
}

// An indicator the field's own text does not use: with ^FH that text is read for it too.
QChar novoIndicador(const Texto &t, qsizetype fd)
{
    QString proprio;
    for (qsizetype i = fd + 3; i < t.s.size() && !t.ehComando(i, "FS"); ++i)
        if (!t.dado[i])
            proprio += t.s[i];
    for (const QChar c : QStringLiteral("_\\|#!%&*+=@$"))
        if (!proprio.contains(c))
            return c;
    return QLatin1Char('_');
}

QString hex(QChar indicador, QChar c)
{
    return indicador + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString juntarTrechosZPL(const QList<TrechoZPL> &trechos)
{
    Texto t;
    struct Faixa { qsizetype inicio, fim; };
    std::vector<Faixa> perigosas;
    for (const TrechoZPL &p : trechos) {
        if (p.dado && temComando(p.texto))
            perigosas.push_back({t.s.size(), t.s.size() + p.texto.size()});
        t.s += p.texto;
        t.dado.insert(t.dado.end(), size_t(p.texto.size()), p.dado);
    }
    if (perigosas.empty())
        return t.s;

    // Fields to write in hex, by their ^FD, with the indicator and whether ^FH must be added.
    struct Campo { QChar indicador; bool inserir; };
    std::map<qsizetype, Campo> campos;
    std::vector<bool> descartar(size_t(t.s.size()), false);
    for (const Faixa &f : perigosas) {
        const qsizetype fd = inicioDoCampo(t, f.inicio);
        if (fd < 0) {
            for (qsizetype i = f.inicio; i < f.fim; ++i)
                descartar[i] = comando(t.s[i]);
            continue;
        }
        if (campos.count(fd))
            continue;
        const std::optional<QChar> existente = indicadorExistente(t, fd);
        campos[fd] = existente ? Campo{*existente, false} : Campo{novoIndicador(t, fd), true};
    }

    QString out;
    out.reserve(t.s.size() + 32);
    QChar indicador; // of the field being written while inside its data, else null
    for (qsizetype i = 0; i < t.s.size(); ++i) {
        if (const auto c = campos.find(i); c != campos.end()) {
            if (c->second.inserir)
                out += QStringLiteral("^FH") + c->second.indicador;
            indicador = c->second.indicador;
        } else if (!indicador.isNull() && (t.ehComando(i, "FS") || t.ehComando(i, "XZ") || t.ehInicioDeDados(i))) {
            indicador = QChar();
        }
        const QChar ch = t.s[i];
        if (descartar[i])
            continue;
        if (t.dado[i] && !indicador.isNull() && (comando(ch) || ch == indicador))
            out += hex(indicador, ch);
        else
            out += ch;
    }
    return out;
}
