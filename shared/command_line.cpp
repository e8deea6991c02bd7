#include "shared/command_line.hpp"

#include "shared/edition.hpp"
#include "shared/program_style.hpp"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <string_view>

namespace tessera::ui {
namespace {

// The options the programs know of their own, beside Qt's.
class CommandLine {
public:
    explicit CommandLine(const ProgramIdentity& program) {
        // Single-dash words are one option each, as Qt's own are: "-reverse" is not -r -e -v ...
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.setApplicationDescription(QString::fromUtf8(program.summary));
        parser_.addOption(help_);
        parser_.addOption(version_);
    }

    bool Parse(const QStringList& arguments) { return parser_.parse(arguments); }
    bool HelpAsked() const { return parser_.isSet(help_); }
    bool VersionAsked() const { return parser_.isSet(version_); }
    QString ErrorText() const { return parser_.errorText(); }
    QStringList Arguments() const { return parser_.positionalArguments(); }
    QString HelpText() const { return parser_.helpText(); }

private:
    QCommandLineParser parser_;
    QCommandLineOption help_{{"h", "help"}, "Show this help and end."};
    QCommandLineOption version_{{"v", "version"}, "Show the program's version and end."};
};

void Write(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace

int RunProgram(int argc, char* argv[], const ProgramIdentity& program,
               const std::function<std::shared_ptr<void>()>& start) {
    QCoreApplication::setApplicationName(QString::fromUtf8(program.name));
    const std::string_view version = EditionVersion();
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())));
    const QString name = QCoreApplication::applicationName();

    // Qt's options and their values are not known yet here: only a request for help or for the
    // version counts, whatever else the line holds.
    {
        CommandLine commandLine(program);
        commandLine.Parse(ArgumentsOf(argc, argv));
        if (commandLine.HelpAsked()) {
            // The usage line names the program as it was called.
            const QCoreApplication application(argc, argv);
            Write(stdout, commandLine.HelpText());
            return 0;
        }
        if (commandLine.VersionAsked()) {
            Write(stdout, name + ' ' + QCoreApplication::applicationVersion() + '\n');
            return 0;
        }
    }

    QApplication application(argc, argv);
    CommandLine commandLine(program);
    QString refusal;
    if (!commandLine.Parse(QCoreApplication::arguments())) {
        refusal = commandLine.ErrorText();
    } else if (!commandLine.Arguments().isEmpty()) {
        refusal = QString("Unexpected argument '%1'.").arg(commandLine.Arguments().constFirst());
    }
    if (!refusal.isEmpty()) {
        Write(stderr, name + ": " + refusal + '\n' + "Try '" + name + " --help'.\n");
        return 1;
    }
    // What the windows need, and a refused command line does not: the programs' style; the tie to
    // the menu entry, by which the desktop matches the windows with it; the installed icon, which
    // takes reading the icon theme.
    UseProgramStyle();
    const QString desktopId = QString::fromUtf8(program.desktopId);
    QGuiApplication::setDesktopFileName(desktopId);
    QApplication::setWindowIcon(QIcon::fromTheme(desktopId));
    const std::shared_ptr<void> windows = start();
    return QApplication::exec();
}

} // namespace tessera::ui
