/*
 * Checks the service contracts in two ways: as registered in the process-wide registries and as
 * read from contract text. The fixture registers everything once, and its lookups feed tests that
 * compare interfaces, parameters, results and types with expected tables. Some tests load the
 * contracts again to compare the declarations with what was registered. The last test stands
 * apart: it parses small faulty texts and checks the problem reported for each.
 */
#include "services/ContractParser.h"
#include "services/ContractResolver.h"
#include "services/Namespaces.h"
#include "services/Registration.h"

#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/TypeRegistry.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace soap;

namespace {

const QString kTempuri = QStringLiteral("http://tempuri.org/");

// Lets the tables below hold plain C strings and turns them into data contract namespaces when the
// comparison needs them.
QString dc(const char *clr)
{
    return services::ns::dataContract(QString::fromLatin1(clr));
}

// The lookups throw when something is missing because the ASSERT macros cannot be used in
// functions that return a value. GoogleTest reports the exception as a failure of the running
// test, and the message names what was not found.
class ServiceContracts : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The registries are global, so the tests share
    // their content and must not depend on running in a given order.
    static void SetUpTestSuite() { services::registerAll(); }

    static const InterfaceInfo &iface(const char *name)
    {
        const InterfaceInfo *i = invokables().find(QString::fromLatin1(name));
        if (!i)
            throw std::logic_error(std::string("interface missing: ") + name);
        return *i;
    }
    static const OperationInfo &op(const char *ifaceName, const char *name)
    {
        const OperationInfo *o = iface(ifaceName).operation(QString::fromLatin1(name));
        if (!o)
            throw std::logic_error(std::string("operation missing: ") + name);
        return *o;
    }
    // Goes through op() and iface(), so the message names the first link that fails: a wrong
    // interface name is reported as a missing interface, not as a missing parameter.
    static const ParamInfo &param(const char *ifaceName, const char *opName, const char *name)
    {
        const ParamInfo *p = op(ifaceName, opName).param(QString::fromLatin1(name));
        if (!p)
            throw std::logic_error(std::string("parameter missing: ") + name);
        return *p;
    }
};

} // namespace

TEST_F(ServiceContracts, EveryUnitReadsAndResolvesWithoutProblems)
{
    // Loading again collects the problems afresh, independently of the registration done by the
    // fixture. The joined list is printed on failure, so the log shows which declarations are
    // wrong.
    QStringList problems;
    const QList<services::UnitDecl> units = services::loadContracts(&problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // Adding or removing a contract unit means changing this count.
    EXPECT_EQ(units.size(), 12);
}

// Rows are matched by position, so the table must follow the order of registration. A new
// interface needs its row at the right place, and a new operation raises the count in its row.
TEST_F(ServiceContracts, InterfacesAsDeclaredInUnitOrder)
{
    struct Row { const char *name; QString ns; const char *encoding; MessageStyle style; int operations;
                 const char *sample; QString action; };
    // This namespace has no slash at its end, unlike kTempuri, which is why the expected action
    // adds one before the operation name.
    const QString route = services::ns::routeTracking();
    // The actions take several shapes: with the interface name before the operation, with the
    // operation directly after the namespace, or with a # between the two for the urn namespaces.
    // An empty string stands for an interface that has no action.
    const Row rows[] = {
        {"ICargas", kTempuri, "utf-8", MessageStyle::Document, 101, "GerarCarregamento", kTempuri + "ICargas/GerarCarregamento"},
        {"ICTe", kTempuri, "utf-8", MessageStyle::Document, 42, "BuscarCTes", kTempuri + "ICTe/BuscarCTes"},
        {"INFe", kTempuri, "utf-8", MessageStyle::Document, 34, "IntegrarNotaFiscal", kTempuri + "INFe/IntegrarNotaFiscal"},
        {"IMDFe", kTempuri, "utf-8", MessageStyle::Document, 11, "BuscarMDFes", kTempuri + "IMDFe/BuscarMDFes"},
        {"InvoiceCareServicesSoap", kTempuri, "utf-8", MessageStyle::Document, 2, "ObterDadosNFe", kTempuri + "ObterDadosNFe"},
        {"VisiLog_Rotas_PRO_WSSoap", kTempuri, "utf-8", MessageStyle::Document, 3, "getRotas", kTempuri + "getRotas"},
        {"SiviraFullWebServiceSoap", route, "utf-8", MessageStyle::Document, 27, "Autenticar", route + "/Autenticar"},
        {"SiviraFullWebServiceHttpGet", route, "utf-8", MessageStyle::RpcEncoded, 11, "Autenticar", ""},
        {"SiviraFullWebServiceHttpPost", route, "utf-8", MessageStyle::RpcEncoded, 11, "Autenticar", ""},
        {"LeitorCarnesWS", services::ns::meatTraceability(), "UTF-8", MessageStyle::Document, 1, "xml", ""},
        {"WSTransacional", services::ns::freightPayment(), "", MessageStyle::Document, 1, "execute", ""},
        {"ATMWebSvrPortType", "urn:ATMWebSvr", "ISO-8859-1", MessageStyle::RpcEncoded, 7, "averbaCTe", "urn:ATMWebSvr#averbaCTe"},
        {"ISDM", "urn:U_SDM-ISDM", "utf-8", MessageStyle::RpcEncoded, 9, "AS_GetRecords", "urn:U_SDM-ISDM#AS_GetRecords"},
        {"ISDMCep", "urn:U_SDM-ISDMCep", "utf-8", MessageStyle::RpcEncoded, 9, "AS_GetRecords", "urn:U_SDM-ISDMCep#AS_GetRecords"},
    };
    const auto all = invokables().all();
    // Must stop the test on a mismatch, because the loop uses the index of one list for the other
    // and would run past the table if there were more interfaces than rows.
    ASSERT_EQ(all.size(), std::size(rows));
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Row &r = rows[k];
        const InterfaceInfo &i = *all[k];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(i.name, r.name);
        EXPECT_EQ(i.ns, r.ns);
        EXPECT_EQ(i.encoding, r.encoding);
        EXPECT_EQ(i.style, r.style);
        EXPECT_EQ(int(i.operations.size()), r.operations);
        // The sample has to exist first; otherwise the rows expecting an empty action would say
        // nothing about a real operation.
        ASSERT_NE(i.operation(QString::fromLatin1(r.sample)), nullptr);
        EXPECT_EQ(i.soapAction(QString::fromLatin1(r.sample)), r.action);
    }
    // Declaration order is kept.
    EXPECT_EQ(iface("ICargas").operations.front().name, "GerarEncaixeRetira");
    EXPECT_EQ(iface("ICargas").operations.back().name, "AtualizarPrevisaoEntrega");
    EXPECT_EQ(iface("ICTe").operations.back().name, "EnviarCTe");
}

TEST_F(ServiceContracts, BuscarCTesResultAndPartNamespaces)
{
    const OperationInfo &o = op("ICTe", "BuscarCTes");
    // An assertion that ends the test, since the lines after it dereference the optional.
    ASSERT_TRUE(o.result.has_value());
    EXPECT_EQ(o.result->elementName, "BuscarCTesResult");
    EXPECT_EQ(o.result->ns, dc("SGT.WebService"));
    EXPECT_EQ(o.result->type.name, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU");
    EXPECT_TRUE(o.result->optional);
    EXPECT_TRUE(o.result->nillable);

    QStringList names;
    for (const ParamInfo &p : o.params)
        names << p.name;
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces. The comparison covers the order of the parameters as well as their names.
    EXPECT_EQ(names, (QStringList{"protocolo", "tipoDocumentoRetorno", "inicio", "limite"}));
    const ParamInfo &tipo = param("ICTe", "BuscarCTes", "tipoDocumentoRetorno");
    EXPECT_EQ(tipo.ns, dc("Dominio.ObjetosDeValor.Embarcador.Enumeradores"));
    EXPECT_FALSE(tipo.nillable);
    // Parameters of built-in xsd types carry no part namespace, while tipoDocumentoRetorno and
    // protocolo carry a data contract one.
    for (const char *simple : {"inicio", "limite"}) {
        EXPECT_TRUE(param("ICTe", "BuscarCTes", simple).ns.isEmpty()) << simple;
        EXPECT_TRUE(param("ICTe", "BuscarCTes", simple).type.isXsd()) << simple;
    }
    EXPECT_EQ(param("ICTe", "BuscarCTes", "protocolo").ns, dc("Dominio.ObjetosDeValor.WebService.Carga"));
    EXPECT_TRUE(param("ICTe", "BuscarCTes", "protocolo").nillable);
}

// Covers how the namespace, the nillable flag and the item name of a part vary with the kind of
// its type, using one parameter per row.
TEST_F(ServiceContracts, FreightPlatformPartsFollowTheirTypes)
{
    struct Row { const char *iface; const char *op; const char *param; QString ns; bool nillable; const char *item; };
    const QString arrays = services::ns::serializationArrays();
    // Lists of contract classes have a data contract namespace and lists of int or string the
    // arrays one, both with an item name. Namespace and nillable are independent: forma has a
    // namespace but is not nillable, dataEvento is nillable without a namespace.
    const Row rows[] = {
        {"ICargas", "AtualizarPLPeObejtoPostalCorreios", "postagensCorreios", dc("Dominio.ObjetosDeValor.WebService.Carga"), true, "PostagemCorreios"},
        {"INFe", "IntegrarNotasFiscais", "TokensXMLNotasFiscais", dc("Dominio.ObjetosDeValor.Embarcador.NFe"), true, "TokenNF"},
        {"INFe", "VincularNotaFiscal", "listaNotasFiscaisChaves", dc("Dominio.ObjetosDeValor.Embarcador.NFe"), true, "NotaFiscalChave"},
        {"ICargas", "AgruparCargas", "ProtocoloCargas", arrays, true, "int"},
        {"INFe", "EnvioNFeColeta", "listaLacres", arrays, true, "string"},
        {"ICTe", "EnviarArquivoXMLCTe", "arquivo", services::ns::wcfMessage(), false, ""},
        {"ICargas", "AverbarCarga", "forma", dc("Dominio.Enumeradores"), false, ""},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "statusMDFe", dc("Dominio.Enumeradores"), false, ""},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "dataEvento", "", true, ""},
        {"ICargas", "AverbarCarga", "novoValorMercadoria", "", true, ""},
        {"ICargas", "GerarEncaixeRetira", "carregamentoIntegracao", dc("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), true, ""},
        {"ICargas", "GerarCarregamento", "carregamento", dc("Dominio.ObjetosDeValor.Embarcador.Carga"), true, ""},
    };
    for (const Row &r : rows) {
        // The trace adds operation and parameter to each failure, for example
        // AgruparCargas.ProtocoloCargas, since the checks in the loop do not say which row they
        // belong to.
        SCOPED_TRACE(std::string(r.op) + "." + r.param);
        const ParamInfo &p = param(r.iface, r.op, r.param);
        EXPECT_EQ(p.ns, r.ns);
        EXPECT_EQ(p.nillable, r.nillable);
        EXPECT_EQ(p.itemName, r.item);
        EXPECT_EQ(p.form, ElementForm::Qualified);
        EXPECT_EQ(p.direction, ParamDirection::In);
    }
    // These rules hold for the whole of the four interfaces, 188 operations by the counts in the
    // interface table, so they are checked in a loop and not by sample. GerarCarregamento, for
    // instance, must answer with GerarCarregamentoResult.
    for (const char *name : {"ICargas", "ICTe", "INFe", "IMDFe"})
        for (const OperationInfo &o : iface(name).operations) {
            ASSERT_TRUE(o.result.has_value()) << o.name.toStdString();
            EXPECT_EQ(o.result->elementName, o.name + "Result");
            EXPECT_EQ(o.result->ns, dc("SGT.WebService")) << o.name.toStdString();
            EXPECT_TRUE(o.result->type.name.startsWith("RetornoOf")) << o.name.toStdString();
        }
}

// Here the parts are unqualified: the parameter and the result have an empty namespace, unlike the
// freight platform parts, which are all expected to be qualified.
TEST_F(ServiceContracts, FreightPaymentExecuteIsUnqualified)
{
    const OperationInfo &o = op("WSTransacional", "execute");
    ASSERT_TRUE(o.result.has_value());
    EXPECT_EQ(o.result->elementName, "return");
    EXPECT_EQ(o.result->form, ElementForm::Unqualified);
    EXPECT_TRUE(o.result->optional);
    EXPECT_TRUE(o.result->ns.isEmpty());
    EXPECT_EQ(o.result->itemName, "fields");
    const ParamInfo &arg0 = param("WSTransacional", "execute", "arg0");
    EXPECT_EQ(arg0.form, ElementForm::Unqualified);
    EXPECT_TRUE(arg0.ns.isEmpty());

    // The two types hold their fields differently. responseTO is itself an array type with fields
    // as its item name, whereas requestTO has a property called fields whose items are also called
    // fields.
    const RemotableType *response = remotableTypes().find(u"responseTO", services::ns::freightPayment());
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->kind, TypeKind::Array);
    EXPECT_EQ(response->itemName, "fields");
    const RemotableType *request = remotableTypes().find(u"requestTO", services::ns::freightPayment());
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->qualifiedMembers);
    ASSERT_NE(request->property(u"fields"), nullptr);
    EXPECT_EQ(request->property(u"fields")->itemName, "fields");
}

TEST_F(ServiceContracts, IsdmAndIsdmCepShareTheDataProviderOperations)
{
    const InterfaceInfo &sdm = iface("ISDM");
    const InterfaceInfo &cep = iface("ISDMCep");
    EXPECT_NE(sdm.ns, cep.ns);
    // The first seven operations are the shared ones and must stand at the same positions in both
    // interfaces. Positions 7 and 8 belong to ISDMCep's own operations, so inserting a shared
    // operation moves this bound and the indexes used below.
    for (int k = 0; k < 7; ++k) {
        const OperationInfo &a = sdm.operations[std::size_t(k)];
        const OperationInfo &b = cep.operations[std::size_t(k)];
        SCOPED_TRACE(a.name.toStdString());
        EXPECT_TRUE(a.name.startsWith("AS_"));
        EXPECT_EQ(a.name, b.name);
        // Equal sizes are required before the loop indexes both lists with the same position.
        ASSERT_EQ(a.params.size(), b.params.size());
        for (int p = 0; p < a.params.size(); ++p) {
            EXPECT_EQ(a.params[p].name, b.params[p].name);
            EXPECT_EQ(a.params[p].type, b.params[p].type);
            EXPECT_EQ(a.params[p].direction, b.params[p].direction);
        }
        EXPECT_EQ(a.result.has_value(), b.result.has_value());
        // Equal operation names must still give different actions, because the interface namespace
        // is part of them: urn:U_SDM-ISDM#AS_GetRecords against urn:U_SDM-ISDMCep#AS_GetRecords.
        EXPECT_NE(sdm.soapAction(a.name), cep.soapAction(b.name));
    }
    EXPECT_EQ(cep.operations[7].name, "ConsultaCep");
    EXPECT_EQ(cep.operations[8].name, "ConsultaEndereco");
    EXPECT_FALSE(op("ISDM", "AS_Execute").result.has_value());

    struct Row { const char *op; const char *param; ParamDirection direction; };
    // The loop above proves just that both interfaces agree; these rows pin the directions
    // themselves, so a change made to both at once is noticed too.
    const Row rows[] = {
        {"AS_ApplyUpdates", "Delta", ParamDirection::In},      {"AS_ApplyUpdates", "OwnerData", ParamDirection::InOut},
        {"AS_ApplyUpdates", "ErrorCount", ParamDirection::Out}, {"AS_GetRecords", "Params", ParamDirection::InOut},
        {"AS_GetRecords", "RecsOut", ParamDirection::Out},      {"AS_GetRecords", "CommandText", ParamDirection::In},
        {"AS_Execute", "Params", ParamDirection::InOut},        {"AS_RowRequest", "OwnerData", ParamDirection::InOut},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(param("ISDM", r.op, r.param).direction, r.direction) << r.op << "." << r.param;
        EXPECT_EQ(param("ISDMCep", r.op, r.param).direction, r.direction) << r.op << "." << r.param;
    }
}

// Compares the two HTTP bindings with the SOAP interface of the same service, operation by
// operation. The check runs one way: the bindings have 11 operations and the SOAP interface 27, so
// SOAP operations without a counterpart are fine.
TEST_F(ServiceContracts, HttpBindingsTakeTextPartsAndKeepTheResults)
{
    for (const char *binding : {"SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"})
        for (const OperationInfo &o : iface(binding).operations) {
            const OperationInfo *soapOp = iface("SiviraFullWebServiceSoap").operation(o.name);
            ASSERT_NE(soapOp, nullptr) << o.name.toStdString();
            // Parameters must agree in number, but their types are expected to differ: whatever
            // the SOAP side declares, the bindings take strings. Results keep the SOAP type.
            ASSERT_EQ(o.params.size(), soapOp->params.size());
            for (const ParamInfo &p : o.params)
                EXPECT_EQ(p.type, TypeRef::xsd("string")) << o.name.toStdString() << "." << p.name.toStdString();
            EXPECT_EQ(o.result.has_value(), soapOp->result.has_value());
            if (o.result) {
                EXPECT_EQ(o.result->type, soapOp->result->type);
            }
        }
    // One traced example of the rule: dtInicial is a dateTime in the SOAP interface and a string
    // in the HTTP GET binding.
    EXPECT_EQ(param("SiviraFullWebServiceSoap", "sgrRetornaReservasCliente", "dtInicial").type, TypeRef::xsd("dateTime"));
    EXPECT_EQ(param("SiviraFullWebServiceHttpGet", "sgrRetornaReservasCliente", "dtInicial").type, TypeRef::xsd("string"));
}

TEST_F(ServiceContracts, EveryTypeIsRegisteredOnceAndEveryReferenceResolves)
{
    QStringList problems;
    // Counts the declarations straight from the contracts. A type declared twice would be counted
    // twice but registered once, so the registry would come out smaller. The equality also needs
    // the shared registry to hold nothing but these types, so other tests in the same program must
    // not add to it.
    int declared = 0;
    for (const auto &unit : services::loadContracts(&problems))
        for (const auto &catalog : unit.catalogs)
            declared += int(catalog.types.size());
    const auto all = remotableTypes().all();
    EXPECT_EQ(int(all.size()), declared);

    QSet<QString> keys;
    for (const RemotableType *t : all) {
        // The key joins namespace and name, because the same name may appear in several
        // namespaces.
        const QString key = t->ns + u'|' + t->name;
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
    }

    // Built-in xsd types count as known without a lookup, since they are not entries of the type
    // registry.
    auto known = [](const TypeRef &ref) { return ref.isXsd() || remotableTypes().find(ref) != nullptr; };
    // First the references from parameters and results, then below those from array items and
    // class properties, so a dangling name is reported with the place that uses it.
    for (const InterfaceInfo *i : invokables().all())
        for (const OperationInfo &o : i->operations) {
            for (const ParamInfo &p : o.params)
                EXPECT_TRUE(known(p.type)) << i->name.toStdString() << "." << o.name.toStdString() << "." << p.name.toStdString();
            if (o.result) {
                EXPECT_TRUE(known(o.result->type)) << i->name.toStdString() << "." << o.name.toStdString();
            }
        }
    const QString route = services::ns::routeTracking();
    for (const RemotableType *t : all) {
        // Restricted to arrays because the other kinds have no item type to resolve.
        if (t->kind == TypeKind::Array) {
            EXPECT_TRUE(known(t->itemType)) << t->name.toStdString();
        }
        for (const PropertyInfo &p : t->properties)
            EXPECT_TRUE(known(p.type)) << t->name.toStdString() << "." << p.name.toStdString();
        // Data contracts also exist as global elements; the route-tracking types do not.
        if (t->kind == TypeKind::Class && t->ns.startsWith("http://schemas.datacontract.org/")) {
            EXPECT_TRUE(t->hasElementClass) << t->name.toStdString();
        }
        if (t->ns == route) {
            EXPECT_FALSE(t->hasElementClass) << t->name.toStdString();
        }
    }

    struct Member { const char *owner; const char *ns; const char *name; const char *item; };
    // Item names cannot be derived from the property name: the items of Reboques are called
    // Veiculo, like the class that owns the list.
    const Member members[] = {
        {"Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Reboques", "Veiculo"},
        {"TipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga", "ModelosVeiculares", "ModeloVeicular"},
    };
    for (const Member &m : members) {
        const RemotableType *owner = remotableTypes().find(QString::fromLatin1(m.owner), dc(m.ns));
        ASSERT_NE(owner, nullptr) << m.owner;
        const PropertyInfo *p = owner->property(QString::fromLatin1(m.name));
        ASSERT_NE(p, nullptr) << m.name;
        EXPECT_TRUE(p->isArray);
        EXPECT_EQ(p->itemName, m.item);
    }
    const RemotableType *stream = remotableTypes().find(u"StreamBody", services::ns::wcfMessage());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->kind, TypeKind::Simple);
    // An array of an enumeration must point to the enumeration in the same namespace. The
    // parentheses keep the commas in the braces from splitting the macro arguments.
    EXPECT_EQ(remotableTypes().find(u"ArrayOfDiaSemana", dc("Dominio.ObjetosDeValor.Embarcador.Enumeradores"))->itemType,
              (TypeRef{"DiaSemana", dc("Dominio.ObjetosDeValor.Embarcador.Enumeradores")}));
}

// The fixture has already registered everything, so these are the second and third runs. Totals
// are compared, which shows that no entry was added or lost.
TEST_F(ServiceContracts, RegisteringAgainChangesNothing)
{
    const int types = remotableTypes().count();
    const std::size_t interfaces = invokables().all().size();
    services::registerAll();
    services::registerAll();
    EXPECT_EQ(remotableTypes().count(), types);
    EXPECT_EQ(invokables().all().size(), interfaces);
}

// Needs no fixture, because the texts are parsed and resolved in memory and nothing is registered.
// A problem begins with the unit name, T here, and the line counted from 1, blank lines included.
TEST(ServiceContractFiles, ProblemsNameTheirLine)
{
    struct Case { const char *text; const char *problem; };
    // A problem inside an operation that spans lines is reported where the operation starts: in
    // the text with two leading blank lines, Nada stands on the fifth line but the report says
    // T:4. An unqualified name found in two namespaces is an error listing both, while a name
    // qualified by an alias is reported with the full namespace.
    const Case cases[] = {
        {"interface I\n    namespace @nowhere\n", "T:2: unknown namespace name @nowhere"},
        {"interface I\n    Op(a: Nada) -> string\n", "T:2: unknown type Nada"},
        {"interface I\n    Op(a string)\n", "T:2: not a parameter: a string"},
        {"\n\ninterface I\n    Op(a: int,\n       b: Nada)\n", "T:4: unknown type Nada"},
        {"catalog urn:a\n    classes: A\ncatalog urn:b\n    classes: A\ninterface I\n    Op(a: A)\n",
         "T:6: type A is in several namespaces (urn:a, urn:b)"},
        {"catalog urn:a\n    classes: A\n    enums: A\n", "T:3: type A declared twice in urn:a"},
        {"interface I\n    Op()\n    Op()\n", "T:3: operation Op declared twice in I"},
        {"interface I\n    copy J: Op\n", "T:2: no operation Op in an earlier interface J"},
        {"catalog urn:a\n    arrays: ArrayOfB\n", "T:2: unknown type B"},
        {"catalog urn:a\n    arrays: Lista\n", "T:2: Lista is not named ArrayOf<item>"},
        {"catalog urn:a\n    member X.y: string\n", "T:2: X is not a class of this catalog"},
        {"    Op()\n", "T:1: line outside an interface or catalog"},
        {"interface I\n    action urn:x #op\n", "T:2: the action pattern has no %operationName%"},
        {"alias a dc:X\ninterface I\n    Op(p: B@a)\n", "T:3: type B is not in http://schemas.datacontract.org/2004/07/X"},
    };
    for (const Case &c : cases) {
        QStringList problems;
        QList<services::UnitDecl> units{services::parseContract("T", QString::fromUtf8(c.text), &problems)};
        // Runs even when parsing has already reported something, so resolving has to cope with
        // units that were read incompletely.
        services::resolveContracts(units, &problems);
        ASSERT_FALSE(problems.isEmpty()) << c.text;
        // Compares the first problem by its beginning, so later problems or extra text after the
        // expected part do not fail the case. The assertion before it matters because first() must
        // not be called on an empty list.
        EXPECT_TRUE(problems.first().startsWith(QString::fromUtf8(c.problem)))
            << c.text << "\ngot: " << problems.join(u'\n').toStdString();
    }
}
