/*
 * Checks what a Remotable object owns, which of its members count as specified, and which values
 * it refuses. Ownership is seen through Probe objects put into its lists, which log their own
 * destruction. Presence is seen from outside, by sending a load through requestFor and looking for
 * the member in the XML. Refusals must come from set, append or isSpecified itself, before any
 * request is written.
 */
#include "SoapTestTypes.h"

#include "platform/soap/EnvelopeWriter.h"
#include "platform/soap/SoapError.h"

#include <gtest/gtest.h>

using namespace soap;
using namespace soaptest;

namespace {

// Records its name in a shared log when destroyed.
class Probe : public Remotable
{
public:
    // The log is borrowed and written to from the destructor, so it must outlive the probe. The
    // type is the one a real item would have, so that lists accept the probe.
    Probe(const RemotableType &type, QString name, QStringList *log)
        : Remotable(type), m_name(std::move(name)), m_log(log) {}
    ~Probe() override { m_log->append(m_name); }

private:
    QString m_name;
    QStringList *m_log;
};

// Numbers the probes from 1: prefix "m" and count 3 give m1, m2 and m3. The returned items own
// them.
Value::Items probes(const RemotableType &type, const QString &prefix, int count, QStringList *log)
{
    Value::Items items;
    for (int i = 1; i <= count; ++i)
        items.emplace_back(std::make_unique<Probe>(type, prefix + QString::number(i), log));
    return items;
}

// Takes the load over, so the caller's pointer is null afterwards and needs a new object before it
// is used again. The tipo part is filled because a request without it is refused.
QByteArray requestFor(const Contracts &c, std::unique_ptr<Remotable> carga)
{
    Arguments args;
    args.push_back({QStringLiteral("carga"), Value(std::move(carga))});
    args.push_back({QStringLiteral("tipo"), Value("Normal")});
    return EnvelopeWriter(c.types).request(c.document, c.document.operations.front(), args);
}

} // namespace

TEST(Remotable, DestroyingALoadDestroysItsDriversAndInvoicesInOrder)
{
    Contracts c;
    // Declared before the loads, so it is destroyed after them and their probes can still write to
    // it.
    QStringList log;
    {
        auto carga = c.make(QStringLiteral("Carga"));
        carga->set(u"Motoristas", Value::array(probes(c.type(QStringLiteral("Motorista")), QStringLiteral("m"), 3, &log)));
        carga->set(u"NotasFiscais", Value::array(probes(c.type(QStringLiteral("NotaFiscal")), QStringLiteral("n"), 2, &log)));
        carga->set(u"Valor", Value(XsDecimal::fromText(u"10.50")));
        // Filling the lists must destroy no item: the probes move into the load.
        ASSERT_TRUE(log.isEmpty());
    }
    EXPECT_EQ(log, (QStringList{"m1", "m2", "m3", "n1", "n2"}));

    // A list set again lets go of the items it held, and only of those.
    log.clear();
    auto carga = c.make(QStringLiteral("Carga"));
    carga->set(u"Motoristas", Value::array(probes(c.type(QStringLiteral("Motorista")), QStringLiteral("a"), 2, &log)));
    carga->append(u"Motoristas", Value(std::make_unique<Probe>(c.type(QStringLiteral("Motorista")), QStringLiteral("a3"), &log)));
    carga->set(u"Motoristas", Value::array(probes(c.type(QStringLiteral("Motorista")), QStringLiteral("b"), 1, &log)));
    // The appended a3 joined a1 and a2, so the second set releases all three, while b1 lives on
    // until the member is unset.
    EXPECT_EQ(log, (QStringList{"a1", "a2", "a3"}));
    carga->unset(u"Motoristas");
    EXPECT_EQ(log, (QStringList{"a1", "a2", "a3", "b1"}));
}

TEST(Remotable, OptionalMemberTravelsOnlyOnceSpecified)
{
    Contracts c;
    auto carga = c.make(QStringLiteral("Carga"));
    carga->set(u"Numero", Value("42"));
    EXPECT_FALSE(carga->isSpecified(u"Observacao"));

    auto never = elementsOf(requestFor(c, std::move(carga)));
    EXPECT_NE(findElement(never, kCargaNs, QStringLiteral("Numero")), nullptr);
    EXPECT_EQ(findElement(never, kCargaNs, QStringLiteral("Observacao")), nullptr);

    carga = c.make(QStringLiteral("Carga"));
    carga->set(u"Numero", Value("42"));
    // Even a null QString counts as a value, so setting it makes the member specified.
    carga->set(u"Observacao", Value(QString()));
    EXPECT_TRUE(carga->isSpecified(u"Observacao"));
    auto empty = elementsOf(requestFor(c, std::move(carga)));
    const Element *obs = findElement(empty, kCargaNs, QStringLiteral("Observacao"));
    ASSERT_NE(obs, nullptr);
    EXPECT_TRUE(obs->text.isEmpty());
    EXPECT_TRUE(obs->attributes.isEmpty()); // empty text, not nil

    // Unsetting takes the member out again; a required member never set goes as nil.
    carga = c.make(QStringLiteral("Carga"));
    carga->set(u"Observacao", Value("x"));
    carga->unset(u"Observacao");
    auto unset = elementsOf(requestFor(c, std::move(carga)));
    EXPECT_EQ(findElement(unset, kCargaNs, QStringLiteral("Observacao")), nullptr);
    const Element *numero = findElement(unset, kCargaNs, QStringLiteral("Numero"));
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->attributes.value(QStringLiteral("{http://www.w3.org/2001/XMLSchema-instance}nil")), "true");
}

// Each call gives a member something of the wrong shape: text or an object where the other is due,
// an array for a text, an append to a member that is no list. An unknown name throws even when
// only asked about, instead of reading as unspecified.
TEST(Remotable, RefusesUnknownMembersAndValuesThatCannotBeThem)
{
    Contracts c;
    auto carga = c.make(QStringLiteral("Carga"));
    EXPECT_THROW(carga->set(u"Placa", Value("ABC1234")), Error);
    EXPECT_THROW(carga->isSpecified(u"Placa"), Error);
    EXPECT_THROW(carga->set(u"Motoristas", Value("Jose")), Error);
    EXPECT_THROW(carga->set(u"Numero", Value(c.make(QStringLiteral("Motorista")))), Error);
    EXPECT_THROW(carga->set(u"Observacao", Value::array()), Error);
    EXPECT_THROW(carga->append(u"Numero", Value("1")), Error);
    // The refused set and append on Numero left no trace of a value.
    EXPECT_FALSE(carga->isSpecified(u"Numero"));
}
