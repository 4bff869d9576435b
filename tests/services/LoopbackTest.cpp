// A request envelope travels over HTTP to a server on the loopback interface, which checks
// that it is well formed and answers; the answer is read back into the registered types.
#include "services/Registration.h"

#include "platform/soap/EnvelopeReader.h"
#include "platform/soap/EnvelopeWriter.h"
#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/Remotable.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace soap;

namespace {

// Answers one POST with a canned envelope and keeps what it received.
class OneShotServer : public QObject
{
public:
    // Server and client share one thread: the connected lambdas run while the caller's event loop
    // turns, which in these tests is the wait inside post().
    explicit OneShotServer(QByteArray answer) : m_answer(std::move(answer))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = m_server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
            // Sockets belong to m_server, so without this a finished one would stay until the
            // server object goes.
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        });
    }
    // Port 0 lets the system pick a free port, so port() has a meaning only after this has
    // succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }

    // Names are lower-cased on storing and on lookup, so "SOAPAction" finds what was kept as
    // "soapaction". A missing header gives an empty array.
    QByteArray header(const QByteArray &name) const { return m_headers.value(name.toLower()); }
    QByteArray body;
    // Starts as an error text so that a test comparing it with an empty string fails when no
    // complete request came in.
    QString wellFormedError = QStringLiteral("nothing received");
    QString rootOperationNs;
    QString rootOperation;

private:
    // Runs for each arriving chunk and starts again from the whole buffer until header and body
    // are complete; TCP may split the request anywhere.
    void read(QTcpSocket *s)
    {
        m_buffer += s->readAll();
        if (m_buffer.size() > 1 << 20) // a stand-in server has no reason to take more
            return s->abort();
        const auto end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // An earlier chunk may already have filled the map while the body was still incomplete.
        m_headers.clear();
        // mid(1) skips the request line. Splitting at the line feed leaves a carriage return at
        // each end, which trimmed() removes.
        for (const QByteArray &line : m_buffer.left(end).split('\n').mid(1)) {
            const auto colon = line.indexOf(':');
            if (colon > 0)
                m_headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        // Without the header the conversion gives 0, and the request counts as complete with an
        // empty body.
        const qsizetype length = header("content-length").toLongLong();
        // The 4 is the blank line's "\r\n\r\n". With end at 200 and a length of 500, the buffer
        // must hold 704 bytes.
        if (m_buffer.size() - end - 4 < length)
            return;
        body = m_buffer.mid(end + 4, length);
        inspect();
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\nContent-Length: "
                 + QByteArray::number(m_answer.size()) + "\r\n\r\n" + m_answer);
        // Closes after the pending answer has been written, unlike the abort() above.
        s->disconnectFromHost();
    }

    // Reads the body to its end so that errors after the operation element are found too. Envelope
    // is depth 1, Body 2 and the operation 3.
    void inspect()
    {
        // The reader gets raw bytes and not a QString, so it decodes them by the encoding the XML
        // itself declares.
        QXmlStreamReader r(body);
        int depth = 0;
        while (!r.atEnd()) {
            r.readNext();
            // The && keeps depth unchanged for tokens that are not start elements. An empty
            // element reports a start and an end, so it balances as well.
            if (r.isStartElement() && ++depth == 3) {
                rootOperationNs = r.namespaceUri().toString();
                rootOperation = r.name().toString();
            } else if (r.isEndElement()) {
                --depth;
            }
        }
        wellFormedError = r.hasError() ? r.errorString() : QString();
    }

    QTcpServer m_server;
    QByteArray m_answer;
    QByteArray m_buffer;
    QHash<QByteArray, QByteArray> m_headers;
};

// Returns the answer's body, or an empty array on a timeout or network error, which callers must
// check before they parse.
QByteArray post(const InterfaceInfo &iface, const OperationInfo &op, const QByteArray &envelope, OneShotServer &server)
{
    QNetworkAccessManager network;
    // Keeps a proxy configured on the machine from taking the loopback request.
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/servico").arg(server.port())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, httpContentType(iface));
    request.setRawHeader("SOAPAction", soapActionHeader(iface, op.name));
    // Shorter than the 10 s wait below, so a stalled transfer ends as a reply error before the spy
    // gives up.
    request.setTransferTimeout(5000);
    // Declared after the manager, so the reply is destroyed first.
    std::unique_ptr<QNetworkReply> reply(network.post(request, envelope));
    // Creating the spy after post() misses nothing: the server cannot answer until wait() runs the
    // event loop.
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!finished.wait(10000) || reply->error() != QNetworkReply::NoError)
        return {};
    return reply->readAll();
}

} // namespace

TEST(ServiceWire, DocumentLiteralEnvelopeCrossesLoopbackAndTheAnswerParses)
{
    services::registerAll();
    const InterfaceInfo &iface = *invokables().find(u"ICargas");
    const OperationInfo &op = *iface.operation(u"GerarCarregamento");
    // The argument's type is taken from the operation's first registered parameter, so the test
    // needs no generated class.
    const RemotableType *carregamento = remotableTypes().find(op.params.front().type);
    ASSERT_NE(carregamento, nullptr);

    Arguments args;
    args.push_back({QStringLiteral("carregamento"), Value(Remotable::create(*carregamento))});
    const QByteArray envelope = EnvelopeWriter().request(iface, op, args);

    OneShotServer server(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<GerarCarregamentoResponse xmlns=\"http://tempuri.org/\">"
        "<GerarCarregamentoResult xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\" "
        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><a:CodigoMensagem>200</a:CodigoMensagem>"
        "<a:Mensagem/><a:Objeto>3581</a:Objeto><a:Status>true</a:Status></GerarCarregamentoResult>"
        "</GerarCarregamentoResponse></s:Body></s:Envelope>");
    ASSERT_TRUE(server.listen());
    const QByteArray answer = post(iface, op, envelope, server);
    ASSERT_FALSE(answer.isEmpty());

    EXPECT_EQ(server.wellFormedError, QString());
    EXPECT_EQ(server.rootOperationNs, "http://tempuri.org/");
    EXPECT_EQ(server.rootOperation, "GerarCarregamento");
    EXPECT_EQ(server.header("SOAPAction"), "\"http://tempuri.org/ICargas/GerarCarregamento\"");
    EXPECT_EQ(server.header("Content-Type"), "text/xml; charset=utf-8");
    // Byte equality shows that the transport neither re-encoded nor cut the envelope.
    EXPECT_EQ(server.body, envelope);

    const Response r = EnvelopeReader().response(iface, op, answer);
    // Must stop the test here, because the next line dereferences the object.
    ASSERT_NE(r.result.object(), nullptr);
    EXPECT_EQ(r.result.object()->type().name, "RetornoOfint");
}

TEST(ServiceWire, RpcEncodedEnvelopeCrossesLoopbackInLatin1)
{
    services::registerAll();
    const InterfaceInfo &iface = *invokables().find(u"ATMWebSvrPortType");
    const OperationInfo &op = *iface.operation(u"listaErros");
    Arguments args;
    // The ã makes the encoding visible: it is the single byte E3 in Latin-1 but two bytes, C3 A3,
    // in UTF-8.
    args.push_back({"usuario", Value(QStringLiteral("joão"))});
    args.push_back({"senha", Value("segredo")});
    args.push_back({"codatm", Value("123")});
    const QByteArray envelope = EnvelopeWriter().request(iface, op, args);

    // The answer holds raw Latin-1 bytes that match its declaration. The escape \xe3 ends before
    // the "o", which is no hex digit.
    OneShotServer server(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<SOAP-ENV:Body><ns1:listaErrosResponse xmlns:ns1=\"urn:ATMWebSvr\">"
        "<return xsi:type=\"xsd:string\">Averba\xe7\xe3o sem erros</return>"
        "</ns1:listaErrosResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    ASSERT_TRUE(server.listen());
    const QByteArray answer = post(iface, op, envelope, server);
    ASSERT_FALSE(answer.isEmpty());

    EXPECT_EQ(server.wellFormedError, QString());
    EXPECT_EQ(server.rootOperationNs, "urn:ATMWebSvr");
    EXPECT_EQ(server.rootOperation, "listaErros");
    EXPECT_EQ(server.header("SOAPAction"), "\"urn:ATMWebSvr#listaErros\"");
    EXPECT_EQ(server.header("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_TRUE(server.body.contains("jo\xe3o"));

    const Response r = EnvelopeReader().response(iface, op, answer);
    // Comparing with a Unicode literal proves that the bytes E7 and E3 were decoded as Latin-1.
    EXPECT_EQ(r.result.simple().toString(), QStringLiteral("Averbação sem erros"));
}
