// One running program per user and settings folder: the first start listens
// on a local socket; a later start asks it to come to the front and ends.
#pragma once

#include <QLocalServer>
#include <QString>

#include <functional>

class SingleInstance {
public:
    // The key names the socket; by default it is made from the settings
    // folder, so that two programs sharing one settings file never run side
    // by side.
    explicit SingleInstance(QString key = DefaultKey());

    // True when no other instance runs: this one then answers later starts
    // by calling activate. False after asking the running instance to come
    // to the front.
    bool Claim(std::function<void()> activate);

    static QString DefaultKey();

private:
    QString key_;
    QLocalServer server_;
};
