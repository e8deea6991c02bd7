// Loaded into a Qt program with LD_PRELOAD by startup_bench: it notes the moment the program's
// first window has been shown and painted, writes it to the file descriptor named by
// TESSERA_FIRST_WINDOW_FD and ends the process there, so that its peak memory is that of the
// start-up alone. The program itself is not changed in any way.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void ReportAndEnd() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const char* fd = std::getenv("TESSERA_FIRST_WINDOW_FD");
    if (fd != nullptr) {
        char line[32];
        const int length =
            std::snprintf(line, sizeof line, "%lld\n",
                          static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        [[maybe_unused]] const ssize_t written = ::write(std::atoi(fd), line, length);
    }
    ::_exit(0);
}

// Watches every event of the program for the first window put on the screen; the window has been
// painted once the event that exposed it has been handled, which the zero timer waits for.
class FirstWindowProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                seen_ = true;
                QTimer::singleShot(0, &ReportAndEnd);
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

void InstallProbe() {
    QCoreApplication::instance()->installEventFilter(new FirstWindowProbe);
}

} // namespace

// Runs as the program creates its application object.
Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
