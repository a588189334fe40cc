#include "SingleInstance.h"

#include "core/Settings.h"

#include <QCryptographicHash>
#include <QLocalSocket>

namespace {

constexpr int kAnswerTimeoutMs = 1000;

}  // namespace

SingleInstance::SingleInstance(QString key)
    : key_(std::move(key))
{
}

QString SingleInstance::DefaultKey()
{
    const QByteArray hash = QCryptographicHash::hash(SettingsFolder().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("zodoze-") + QString::fromLatin1(hash.toHex().left(16));
}

bool SingleInstance::Claim(std::function<void()> activate)
{
    QLocalSocket running;
    running.connectToServer(key_);
    if (running.waitForConnected(kAnswerTimeoutMs)) {
        running.write("activate\n");
        running.waitForBytesWritten(kAnswerTimeoutMs);
        running.disconnectFromServer();
        return false;
    }
    // Nobody answers: a socket left behind by a program that ended abruptly
    // is removed before listening.
    QLocalServer::removeServer(key_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(key_)) {
        QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this, activate] {
            while (QLocalSocket* caller = server_.nextPendingConnection()) {
                QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
                activate();
            }
        });
    }
    return true;
}
