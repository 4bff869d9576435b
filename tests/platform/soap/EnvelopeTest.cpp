/*
 * Checks how SOAP requests are written and how answers are read, for a document/literal contract
 * and an rpc/encoded one. Requests start as named Arguments, pass through EnvelopeWriter and are
 * flattened by elementsOf, so that the tests can look elements up by namespace and name and
 * compare depth, text and attributes. Answers are XML written by hand, which EnvelopeReader turns
 * into values and objects of the registered types. Input that cannot be sent or understood has to
 * end in Error, and a fault sent by the server in Fault. Each test that needs contracts builds its
 * own, so no state passes between them.
 */
#include "SoapTestTypes.h"

#include "platform/soap/EnvelopeReader.h"
#include "platform/soap/EnvelopeWriter.h"
#include "platform/soap/SoapError.h"

#include <gtest/gtest.h>

using namespace soap;
using namespace soaptest;

namespace {

const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
// Attributes are looked up by "{namespace}name", so the prefix chosen by the writer does not
// matter.
const QString kXsiNil = QStringLiteral("{http://www.w3.org/2001/XMLSchema-instance}nil");
const QString kXsiType = QStringLiteral("{http://www.w3.org/2001/XMLSchema-instance}type");

// Wraps a result in the document style answer of EnviarCarga. The wrapper's default namespace also
// covers unprefixed children, so callers can write EnviarCargaResult without a prefix. An empty
// argument gives a wrapper with no result element.
QByteArray wcfResponse(const QByteArray &result)
{
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<EnviarCargaResponse xmlns=\"http://tempuri.org/\">"
           + result + "</EnviarCargaResponse></s:Body></s:Envelope>";
}

} // namespace

TEST(Envelope, DocumentLiteralRequestQualifiesWrapperPartsMembersAndItems)
{
    Contracts c;
    auto carga = c.make(QStringLiteral("Carga"));
    carga->set(u"Numero", Value("C-1"));
    // The text has markup characters and a CR LF. An XML parser turns a literal CR LF into a
    // single LF, so the carriage return survives the round trip only when it is written as a
    // character reference.
    carga->set(u"Observacao", Value(QStringLiteral("a < b & \"c\"\r\nfim")));
    // Built from text so that the final zero is kept: the request must say 1234.50, not 1234.5.
    carga->set(u"Valor", Value(XsDecimal::fromText(u"1234.50")));
    carga->set(u"Tipo", Value(1)); // by ordinal, written by member name
    auto m = c.make(QStringLiteral("Motorista"));
    m->set(u"Nome", Value("José"));
    carga->append(u"Motoristas", Value(std::move(m)));
    carga->append(u"Lacres", Value("L1"));

    Arguments args;
    args.push_back({QStringLiteral("carga"), Value(std::move(carga))});
    args.push_back({QStringLiteral("ids"), Value::array([] { Value::Items i; i.emplace_back(7); i.emplace_back(8); return i; }())});
    args.push_back({QStringLiteral("tipo"), Value("Complementar")});
    const QByteArray xml = EnvelopeWriter(c.types).request(c.document, c.document.operations.front(), args);
    ASSERT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>")) << xml.constData();

    const auto all = elementsOf(xml);
    // Stops here when elements are missing, since the next lines index the first three.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].ns + all[0].name, kEnv + "Envelope");
    EXPECT_EQ(all[1].ns + all[1].name, kEnv + "Body");
    EXPECT_EQ(all[2].ns + all[2].name, kTempuri + "EnviarCarga");

    // A null text means that the text is not compared, as for elements that only hold others. An
    // empty but non-null text would be compared.
    struct Expected { QString ns; QString name; int depth; QString text; };
    // Depth counts from Envelope at 0: Body is 1, the operation wrapper 2, its parts 3 and the
    // members of carga 4. Motoristas is a member at 4, its item Motorista is at 5 and that item's
    // Nome at 6. Parts take the service namespace and members that of their type, while items of
    // simple lists take the arrays namespace and are named by their type: "string" under Lacres,
    // "int" under ids.
    const Expected expected[] = {
        {kTempuri, "carga", 3, {}},
        {kCargaNs, "Numero", 4, "C-1"},
        {kCargaNs, "Observacao", 4, "a < b & \"c\"\r\nfim"},
        {kCargaNs, "Valor", 4, "1234.50"},
        {kCargaNs, "Tipo", 4, "Complementar"},
        {kCargaNs, "Motoristas", 4, {}},
        {kCargaNs, "Motorista", 5, {}},
        {kCargaNs, "Nome", 6, "José"},
        {kArraysNs, "string", 5, "L1"},
        {kTempuri, "ids", 3, {}},
        {kArraysNs, "int", 4, "7"},
        {kTempuri, "tipo", 3, "Complementar"},
    };
    for (const Expected &e : expected) {
        const Element *found = findElement(all, e.ns, e.name);
        ASSERT_NE(found, nullptr) << e.name.toStdString();
        EXPECT_EQ(found->depth, e.depth) << e.name.toStdString();
        if (!e.text.isNull()) {
            EXPECT_EQ(found->text, e.text) << e.name.toStdString();
        }
    }
    // Unset optional members stay out; a nillable part without argument goes as nil; an
    // optional part without argument stays out.
    EXPECT_EQ(findElement(all, kCargaNs, "Emissao"), nullptr);
    EXPECT_EQ(findElement(all, kCargaNs, "NotasFiscais"), nullptr);
    const Element *inicio = findElement(all, kTempuri, "inicio");
    ASSERT_NE(inicio, nullptr);
    EXPECT_EQ(inicio->attributes.value(kXsiNil), "true");
    EXPECT_EQ(findElement(all, kTempuri, "filtro"), nullptr);
}

TEST(Envelope, RequestRefusesWhatCannotBeSent)
{
    Contracts c;
    const OperationInfo &op = c.document.operations.front();
    const EnvelopeWriter writer(c.types);
    struct Case { const char *why; std::function<Arguments()> args; };
    // Where tipo itself is not what is being tested, it is given a good value, because it is the
    // part that may not be missing; otherwise its absence alone would cause the error. Ordinals
    // count from 0: 1 was written as Complementar in the test above, and 2 is already out of
    // range. The character U+0001 cannot appear in XML 1.0 at all, not even as a character
    // reference, so escaping is no way out.
    const Case cases[] = {
        {"non-nillable part missing", [] { return Arguments{}; }},
        {"unknown part", [] { Arguments a; a.push_back({"tipo", Value("Normal")}); a.push_back({"placa", Value("X")}); return a; }},
        {"enumeration member unknown", [] { Arguments a; a.push_back({"tipo", Value("Urgente")}); return a; }},
        {"enumeration ordinal out of range", [] { Arguments a; a.push_back({"tipo", Value(2)}); return a; }},
        {"non-nillable part nil", [] { Arguments a; a.push_back({"tipo", Value::nil()}); return a; }},
        {"integer part not a number", [] { Arguments a; a.push_back({"tipo", Value("Normal")}); a.push_back({"inicio", Value("dez")}); return a; }},
        {"control character in text", [] { Arguments a; a.push_back({"tipo", Value("Normal")}); a.push_back({"filtro", Value("a\x01")}); return a; }},
        {"list part given one value", [] { Arguments a; a.push_back({"tipo", Value("Normal")}); a.push_back({"ids", Value(3)}); return a; }},
    };
    for (const Case &k : cases)
        EXPECT_THROW(writer.request(c.document, op, k.args()), Error) << k.why;

    // An object of another type than the part's.
    Contracts c2;
    Arguments wrongType;
    wrongType.push_back({"carga", Value(c2.make("Motorista"))});
    // With tipo in order, the Motorista given as carga is what must be refused.
    wrongType.push_back({"tipo", Value("Normal")});
    EXPECT_THROW(writer.request(c.document, op, wrongType), Error);
}

TEST(Envelope, ResponseReadsIntoRegisteredTypesSkippingUnknownMembers)
{
    Contracts c;
    const QByteArray xml = wcfResponse(
        "<EnviarCargaResult xmlns:a=\"urn:test:ws\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<a:CodigoMensagem>200</a:CodigoMensagem>"
        "<a:Mensagem i:nil=\"true\"/>"
        "<a:Objeto>17</a:Objeto>"
        "<a:Status>true</a:Status>"
        "</EnviarCargaResult>");
    const Response r = EnvelopeReader(c.types).response(c.document, c.document.operations.front(), xml);
    const Remotable *ret = r.result.object();
    // The object is owned by the response, so this pointer is good only while r lives.
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(ret->type().name, "RetornoOfint");
    EXPECT_EQ(ret->simple(u"Objeto").toInt(), 17);
    EXPECT_EQ(ret->simple(u"Status").toBool(), true);
    // An element marked nil is present with a nil value. That differs from an element that is not
    // there, which the empty answer below covers.
    EXPECT_TRUE(ret->get(u"Mensagem").isNil());

    // The optional, nillable result may be missing altogether.
    const Response none = EnvelopeReader(c.types).response(c.document, c.document.operations.front(), wcfResponse(""));
    EXPECT_TRUE(none.result.isAbsent());
}

TEST(Envelope, ResponseListOfLoadsKeepsValuesExactly)
{
    Contracts c;
    // The first load fills text, decimal, date, enumeration and both kinds of list. The second has
    // only a number and an empty Motoristas, to tell an empty list from a missing member.
    const QByteArray xml =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<BuscarCargasResponse xmlns=\"http://tempuri.org/\"><BuscarCargasResult xmlns:a=\"urn:test:carga\">"
        "<a:Carga><a:Numero>1</a:Numero><a:Observacao></a:Observacao><a:Valor>0.10</a:Valor>"
        "<a:Emissao>2024-03-05T14:07:09.1234567-03:00</a:Emissao><a:Tipo>Complementar</a:Tipo>"
        "<a:Motoristas><a:Motorista><a:Nome>Ana</a:Nome></a:Motorista><a:Motorista><a:Nome>Rui</a:Nome></a:Motorista></a:Motoristas>"
        "<a:Lacres xmlns:b=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><b:string>L9</b:string></a:Lacres>"
        "</a:Carga><a:Carga><a:Numero>2</a:Numero><a:Motoristas/></a:Carga>"
        "</BuscarCargasResult></BuscarCargasResponse></s:Body></s:Envelope>";
    // The second operation returns a list, so the Carga elements stand directly under the result
    // element.
    const Response r = EnvelopeReader(c.types).response(c.document, c.document.operations[1], xml);
    ASSERT_EQ(r.result.items().size(), 2u);
    const Remotable *first = r.result.items()[0].object();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->simple(u"Numero").toString(), "1");
    // An element with no content is still a specified member, and its value is empty text.
    EXPECT_TRUE(first->isSpecified(u"Observacao"));
    EXPECT_EQ(first->simple(u"Observacao").toString(), "");
    ASSERT_NE(first->get(u"Valor").decimal(), nullptr);
    // The decimal keeps its digits as sent; passing through a double would lose the final zero and
    // give 0.1.
    EXPECT_EQ(first->get(u"Valor").decimal()->text(), "0.10");
    ASSERT_NE(first->get(u"Emissao").dateTime(), nullptr);
    // Seven fraction digits are cut to milliseconds, .1234567 becoming .123. The offset stays
    // -03:00, with no conversion to UTC or to local time.
    EXPECT_EQ(first->get(u"Emissao").dateTime()->text(), "2024-03-05T14:07:09.123-03:00");
    EXPECT_EQ(first->simple(u"Tipo").toString(), "Complementar");
    ASSERT_EQ(first->items(u"Motoristas").size(), 2u);
    EXPECT_EQ(first->items(u"Motoristas")[1].object()->simple(u"Nome").toString(), "Rui");
    ASSERT_EQ(first->items(u"Lacres").size(), 1u);
    EXPECT_EQ(first->items(u"Lacres")[0].simple().toString(), "L9");
    const Remotable *second = r.result.items()[1].object();
    // Valor is not in the second load and stays unspecified, while the empty Motoristas element
    // counts as specified with no items.
    EXPECT_FALSE(second->isSpecified(u"Valor"));
    EXPECT_TRUE(second->isSpecified(u"Motoristas"));
    EXPECT_TRUE(second->items(u"Motoristas").empty());
}

TEST(Envelope, FaultsAndDocumentsThatAreNotTheResponse)
{
    Contracts c;
    const EnvelopeReader reader(c.types);
    const OperationInfo &op = c.document.operations.front();
    // A fault takes the place of the response wrapper in the body and must surface as a Fault
    // carrying the server's own words. The code is kept as written, prefix included.
    try {
        reader.response(c.document, op,
                        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                        "<faultcode>s:Client</faultcode><faultstring>Protocolo inexistente</faultstring>"
                        "<detail><x:Erro xmlns:x=\"urn:x\">9</x:Erro></detail></s:Fault></s:Body></s:Envelope>");
        FAIL() << "fault not reported";
    } catch (const Fault &f) {
        EXPECT_EQ(f.code(), "s:Client");
        EXPECT_EQ(f.text(), "Protocolo inexistente");
        EXPECT_TRUE(f.detail().contains("Erro")) << f.detail().toStdString();
    }

    // In order: no document, one cut short, elements in no namespace, an answer of another
    // operation, a document type declaration, and text where the result's Objeto needs a number.
    const QByteArray bad[] = {
        "", "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>",
        "<Envelope><Body><EnviarCargaResponse/></Body></Envelope>",
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><OutraResponse xmlns=\"http://tempuri.org/\"/></s:Body></s:Envelope>",
        "<!DOCTYPE s [<!ENTITY x \"y\">]><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body/></s:Envelope>",
        wcfResponse("<EnviarCargaResult xmlns:a=\"urn:test:ws\"><a:Objeto>muitos</a:Objeto></EnviarCargaResult>"),
    };
    for (const QByteArray &xml : bad) {
        // Stays false both when nothing is thrown and when a Fault is, so a bad document taken for
        // a server's fault fails the test too. The Fault handler comes first so that a fault
        // cannot be counted as a plain Error.
        bool plainError = false;
        try {
            reader.response(c.document, op, xml);
        } catch (const Fault &) {
        } catch (const Error &) {
            plainError = true;
        }
        EXPECT_TRUE(plainError) << xml.constData();
    }

    // Hostile nesting ends in an error, not in a crash.
    QByteArray deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<a:Carga xmlns:a=\"urn:test:carga\">";
    EXPECT_THROW(reader.response(c.document, op, wcfResponse(deep)), Error);
}

// Sends and reads back one call of the rpc contract, whose parts carry their type in xsi:type and
// whose bytes are ISO-8859-1.
TEST(Envelope, RpcEncodedRequestAndResponseInLatin1)
{
    Contracts c;
    const OperationInfo &op = c.rpc.operations.front();
    Arguments args;
    args.push_back({"Nome", Value(QStringLiteral("Conceição €"))});
    args.push_back({"OwnerData", Value(5)});
    auto carga = c.make("Carga");
    carga->set(u"Numero", Value("7"));
    Value::Items cargas;
    cargas.emplace_back(std::move(carga));
    args.push_back({"Cargas", Value::array(std::move(cargas))});
    const QByteArray xml = EnvelopeWriter(c.types).request(c.rpc, op, args);

    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    // The letters ç and ã exist in Latin-1 and go out as the single bytes E7 and E3. The euro sign
    // does not, so it has to become a character reference instead of being lost or replaced.
    EXPECT_TRUE(xml.contains("Concei\xe7\xe3o &#x20ac;")) << xml.constData();
    const auto all = elementsOf(xml);
    // Only the wrapper is looked up in the service namespace; the parts below are found with an
    // empty one.
    const Element *wrapper = findElement(all, "urn:Teste-IRpc", "Consultar");
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->attributes.value("{" + kEnv + "}encodingStyle"), "http://schemas.xmlsoap.org/soap/encoding/");
    const Element *nome = findElement(all, "", "Nome");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->text, QStringLiteral("Conceição €"));
    EXPECT_EQ(nome->attributes.value(kXsiType), "xsd:string");
    ASSERT_NE(findElement(all, "", "OwnerData"), nullptr);
    // OwnerData was given the number 5, so it is labelled xsd:int here; the answer further down
    // brings it back as a string.
    EXPECT_EQ(findElement(all, "", "OwnerData")->attributes.value(kXsiType), "xsd:int");
    EXPECT_EQ(findElement(all, "", "Count"), nullptr); // output only
    const Element *list = findElement(all, "", "Cargas");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->attributes.value(kXsiType), "SOAP-ENC:Array");
    // The array type ends in the item type and the number of items, here one Carga. Only the end
    // is compared, because the prefix before the colon is the writer's choice.
    EXPECT_TRUE(list->attributes.value("{http://schemas.xmlsoap.org/soap/encoding/}arrayType").endsWith(":Carga[1]"));
    // Items of an encoded array are called "item", not after their type as in the document style.
    ASSERT_NE(findElement(all, "", "item"), nullptr);
    EXPECT_EQ(findElement(all, "", "Numero")->text, "7");

    // The return element is empty and points with href="#1" to the Carga that follows the wrapper
    // in the body, so the reader has to resolve the reference to find the object. The byte E3 in
    // OwnerData is ã only if the declared encoding is followed.
    const QByteArray answer =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>"
        "<NS1:ConsultarResponse xmlns:NS1=\"urn:Teste-IRpc\">"
        "<return href=\"#1\"/><OwnerData xsi:type=\"xsd:string\">S\xe3o</OwnerData><Count xsi:type=\"xsd:int\">3</Count>"
        "</NS1:ConsultarResponse>"
        "<NS2:Carga id=\"1\" xsi:type=\"NS2:Carga\" xmlns:NS2=\"urn:test:carga\"><Numero xsi:type=\"xsd:string\">9</Numero></NS2:Carga>"
        "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    const Response r = EnvelopeReader(c.types).response(c.rpc, op, answer);
    ASSERT_NE(r.result.object(), nullptr);
    EXPECT_EQ(r.result.object()->simple(u"Numero").toString(), "9");
    ASSERT_NE(r.out(u"Count"), nullptr);
    // Output parts are reached by name through out(), apart from the result. Count comes back
    // although the request did not carry it.
    EXPECT_EQ(r.out(u"Count")->simple().toInt(), 3);
    ASSERT_NE(r.out(u"OwnerData"), nullptr);
    EXPECT_EQ(r.out(u"OwnerData")->simple().toString(), QStringLiteral("São"));
}

TEST(Envelope, SoapActionFollowsThePattern)
{
    // One object serves all cases; the loop changes only its pattern, and the encoding keeps its
    // default until the end.
    InterfaceInfo i;
    struct Case { QString pattern; QString action; QByteArray header; };
    // The operation name replaces the placeholder, and the header is the action between double
    // quotes. An empty pattern still gives a header of two quotes, not an empty one.
    const Case cases[] = {
        {"http://tempuri.org/ICargas/%operationName%", "http://tempuri.org/ICargas/GerarCarregamento",
         "\"http://tempuri.org/ICargas/GerarCarregamento\""},
        {"urn:U_SDM-ISDM#%operationName%", "urn:U_SDM-ISDM#GerarCarregamento", "\"urn:U_SDM-ISDM#GerarCarregamento\""},
        {"", "", "\"\""},
    };
    for (const Case &k : cases) {
        i.soapActionPattern = k.pattern;
        EXPECT_EQ(i.soapAction(u"GerarCarregamento"), k.action);
        EXPECT_EQ(soapActionHeader(i, u"GerarCarregamento"), k.header);
    }
    EXPECT_EQ(httpContentType(i), "text/xml; charset=utf-8");
    // The charset of the content type follows the contract's encoding, just as the XML declaration
    // did in the rpc test.
    i.encoding = "ISO-8859-1";
    EXPECT_EQ(httpContentType(i), "text/xml; charset=ISO-8859-1");
}
