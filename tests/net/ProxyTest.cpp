// The environment's proxy: which connections go through it, and that they work.
#include "net/ConnectionFixture.h"

namespace varlo::net {

namespace {

const QString kHost = u"mail.example.org"_s;

class ProxyTest : public ConnectionFixture {
protected:
    ProxyTest() {
        for (const char *name : kNames)
            qunsetenv(name);
    }
    ~ProxyTest() override {
        for (const char *name : kNames)
            qunsetenv(name);
    }
    void UseServerAs(const QByteArray &scheme) {
        qputenv("all_proxy", scheme + "://127.0.0.1:" + QByteArray::number(server.serverPort()));
    }
    void OpenThrough() { connection->Open({kHost, 25, Encryption::WhenOffered, {}}); }

private:
    static constexpr const char *kNames[] = {"all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};
};

} // namespace

TEST_F(ProxyTest, ProxyOfKindHttpCarriesTheConnection) {
    UseServerAs("http");
    server.OnReceived = [this](const QByteArray &bytes) {
        if (bytes.startsWith("CONNECT mail.example.org:25 HTTP/1."))
            server.Say("HTTP/1.1 200 OK\r\n\r\n220 hi\r\n");
        else
            server.Say("you said " + bytes);
    };
    OnArrived = [this] {
        if (Arrived == "220 hi\r\n")
            connection->Write("EHLO me\r\n");
    };
    OpenThrough();
    EXPECT_TRUE(UntilArrived("220 hi\r\nyou said EHLO me\r\n"));
    EXPECT_EQ(Events, QByteArrayList{"opened"});
}

TEST_F(ProxyTest, ProxyOfKindHttpThatRefusesIsNoConnection) {
    UseServerAs("http");
    server.OnReceived = [this](const QByteArray &) {
        server.Say("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
    };
    OpenThrough();
    EXPECT_TRUE(UntilEnded());
    EXPECT_EQ(Arrived, "");
    EXPECT_EQ(MailNumber(End.Cause), CannotConnect);
}

TEST_F(ProxyTest, ProxyOfKindSocksCarriesTheConnection) {
    UseServerAs("socks5h");
    server.OnReceived = [this](const QByteArray &) {
        if (server.Received == QByteArray("\x05\x01\x00", 3))
            server.Say(QByteArray("\x05\x00", 2));
        else if (server.Received.endsWith(QByteArray("\x10mail.example.org\x00\x19", 19)))
            server.Say(QByteArray("\x05\x00\x00\x01\x7f\x00\x00\x01\x00\x19", 10) + "220 hi\r\n");
    };
    OpenThrough();
    EXPECT_TRUE(UntilArrived("220 hi\r\n"));
}

TEST_F(ProxyTest, KindsOfProxyAreReadFromTheVariable) {
    EXPECT_EQ(ProxyFor(kHost).type(), QNetworkProxy::NoProxy);
    qputenv("ALL_PROXY", "socks5://me:secret@proxy.example:1234");
    EXPECT_EQ(ProxyFor(kHost),
              QNetworkProxy(QNetworkProxy::Socks5Proxy, u"proxy.example"_s, 1234, u"me"_s, u"secret"_s));
    qputenv("all_proxy", "http://proxy.example");
    EXPECT_EQ(ProxyFor(kHost), QNetworkProxy(QNetworkProxy::HttpProxy, u"proxy.example"_s, 1080));
    for (const char *other : {"ftp://proxy.example", "nonsense", "http://"}) {
        qputenv("all_proxy", other);
        EXPECT_EQ(ProxyFor(kHost).type(), QNetworkProxy::NoProxy) << other;
    }
}

TEST_F(ProxyTest, ThisMachineAndExemptHostsAreReachedDirectly) {
    qputenv("all_proxy", "socks5://proxy.example");
    qputenv("no_proxy", "example.com, .example.org,10.0.0.1");
    for (const QString &host : {u"localhost"_s, u"127.0.0.1"_s, u"::1"_s, u"example.com"_s,
                                u"a.example.com"_s, u"Mail.Example.org"_s, u"10.0.0.1"_s})
        EXPECT_EQ(ProxyFor(host).type(), QNetworkProxy::NoProxy) << host.toStdString();
    for (const QString &host : {u"anexample.com"_s, u"10.0.0.11"_s, u"localhost.example"_s})
        EXPECT_EQ(ProxyFor(host).type(), QNetworkProxy::Socks5Proxy) << host.toStdString();
    qputenv("no_proxy", "*");
    EXPECT_EQ(ProxyFor(kHost).type(), QNetworkProxy::NoProxy);
}

} // namespace varlo::net
