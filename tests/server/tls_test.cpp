// HTTPS when a certificate is configured: the game API answers over TLS only.
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

// A throwaway self-signed certificate for 127.0.0.1.
void WriteSelfSigned(const std::string& certPath, const std::string& keyPath) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  // The serial number just has to be present. Each test writes its own certificate into its own
  // folder, so two certificates sharing the number 1 do not meet.
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  // Both validity limits are offsets in seconds from now, so the certificate holds from this
  // moment for one hour and has to be made afresh by each test.
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name and the key signs its own certificate, which lets one
  // file serve both as the server certificate and as the client's trust root.
  X509_set_issuer_name(cert, name);
  X509_sign(cert, key, EVP_sha256());
  FILE* c = std::fopen(certPath.c_str(), "wb");
  PEM_write_X509(c, cert);
  std::fclose(c);
  FILE* k = std::fopen(keyPath.c_str(), "wb");
  PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(k);
  // The certificate keeps its own reference to the key, so both are released here. The subject
  // name belongs to the certificate and is not freed separately.
  X509_free(cert);
  EVP_PKEY_free(key);
}

// libcurl may deliver one body in several pieces, so each piece is appended. Returning a count
// other than size * n would make libcurl abort the transfer.
size_t Collect(char* data, size_t size, size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

TEST(TlsTest, TheServerSpeaksHttpsWhenGivenACertificate) {
  TestStorage storage = MakeTestStorage("sqlite");
  WriteSelfSigned(storage.dir + "/cert.pem", storage.dir + "/key.pem");
  {
    // The inner block ends the server process object before DropTestStorage runs on the folder
    // that holds its database and certificate.
    ServerProcess server(storage, {"--tls-cert", storage.dir + "/cert.pem", "--tls-key", storage.dir + "/key.pem"});
    CURL* curl = curl_easy_init();
    std::string body;
    curl_slist* headers = nullptr;
    for (const char* h : {"Content-Type: application/json", "package: com.hemline.game", "device_uuid: d",
                          "app_ver: 1.0.0", "device_type: AOS"})
      headers = curl_slist_append(headers, h);
    const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/util/time";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, R"({"CLI_DATE":"2024-01-01 00:00:00"})");
    // Chain verification stays on with the test certificate as its trust root; just the host name
    // check is switched off below.
    curl_easy_setopt(curl, CURLOPT_CAINFO, (storage.dir + "/cert.pem").c_str());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);  // the test certificate names no subjectAltName
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    EXPECT_EQ(curl_easy_perform(curl), CURLE_OK);
    EXPECT_EQ(nlohmann::json::parse(body, nullptr, false)["result"], 1) << body;
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    EXPECT_EQ(HttpPost(server.port(), "/healthz", "", {}, "GET").status, 0);  // plain HTTP gets no answer
  }
  DropTestStorage(storage);
}

TEST(TlsTest, AClientSilentInTheHandshakeIsCutOffAfterTheReadTimeOut) {
  TestStorage storage = MakeTestStorage("sqlite");
  WriteSelfSigned(storage.dir + "/cert.pem", storage.dir + "/key.pem");
  {
    ServerProcess server(storage, {"--tls-cert", storage.dir + "/cert.pem", "--tls-key", storage.dir + "/key.pem",
                                   "--read-timeout-seconds", "1"});
    const int fd = ConnectFrom(server.port(), "127.0.0.1");
    ASSERT_GE(fd, 0);
    const auto started = std::chrono::steady_clock::now();
    char byte;
    // The client sends no handshake bytes and waits. A result of 0 is an orderly close and -1 a
    // reset, but -1 would also come from the socket's own wait running out, so the elapsed time
    // below is what tells a server close from that.
    EXPECT_LE(::recv(fd, &byte, 1, 0), 0);  // closed by the server (the socket's own wait is 10 s)
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    ::close(fd);
  }
  DropTestStorage(storage);
}

}  // namespace
}  // namespace hemline::server::testing
