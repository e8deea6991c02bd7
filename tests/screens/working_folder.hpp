#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace tessera::guitest {

// A fresh folder, made the working folder for as long as it lives: the place where a test writes
// the station files the bearing screen reads. The folder and all in it go at the end.
class WorkingFolder {
public:
    WorkingFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

} // namespace tessera::guitest
