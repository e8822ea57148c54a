// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>

/// A certificate for 127.0.0.1 that signed itself, with its key: nobody trusts
/// it unless a test says so. The key protects nothing.
inline QSslCertificate loopbackCertificate()
{
    return QSslCertificate(R"(-----BEGIN CERTIFICATE-----
MIIBOjCB4aADAgECAgEBMAoGCCqGSM49BAMCMBMxETAPBgNVBAMMCGxvb3BiYWNr
MCAXDTIwMDEwMTAwMDAwMFoYDzIxMTkxMjMxMDAwMDAwWjATMREwDwYDVQQDDAhs
b29wYmFjazBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABHVvzmzqA+KfAzyEb6Tp
UEoX2BltpRIPTMo8OP9bj33Ly1Qwkvzl6xMUc9fo76VcjEN1yQjpAab7hZ3tgqXv
R2+jJDAiMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAKBggqhkjO
PQQDAgNIADBFAiALTjMmL06FawBzHXBneK04DOWme1TzJcnB3RnM1fcZyQIhAPOu
WkSiDFSu30ZVqC+ah1GdgS0YV5ETAPOUi9QGk1JZ
-----END CERTIFICATE-----)");
}

inline QSslKey loopbackKey()
{
    return QSslKey(R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg/Iz8D1jSVje6Nbtw
JmIbKai8qkjhVbQA3vcV6QS74kChRANCAAR1b85s6gPinwM8hG+k6VBKF9gZbaUS
D0zKPDj/W499y8tUMJL85esTFHPX6O+lXIxDdckI6QGm+4Wd7YKl70dv
-----END PRIVATE KEY-----)",
                   QSsl::Ec);
}

/// While it lives, this process trusts the certificate.
class LoopbackTrust {
public:
    LoopbackTrust() : m_before(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_before;
        trusting.addCaCertificate(loopbackCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    LoopbackTrust(const LoopbackTrust &) = delete;
    LoopbackTrust &operator=(const LoopbackTrust &) = delete;
    ~LoopbackTrust() { QSslConfiguration::setDefaultConfiguration(m_before); }

private:
    QSslConfiguration m_before;
};
