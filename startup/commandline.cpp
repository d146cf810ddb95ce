// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/commandline.h"

#include "platform/platform.h"
#include "resources/texts.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace Startup {

namespace {

namespace T = Texts::CommandLine;

// Texts for the terminal, in its code page: the character set of the user's locale on Linux,
// the console's code page on Windows.
QByteArray forTerminal(QStringView text)
{
    return platform::toTerminalCodePage(text);
}

EarlyExit refuse(QStringView what, const QByteArray &argument)
{
    return { ExitUsage, {}, forTerminal(what) + argument + '\n' + forTerminal(T::Usage) };
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> *heldMessages = nullptr;

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt's platform plugin could not start; it would abort next.
        const QByteArray line = noDisplay().standardError;
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fflush(stderr);
        std::_Exit(ExitNoDisplay);
    }
    heldMessages->append({ type, QByteArray(context.category ? context.category : ""), text });
}

} // namespace

std::optional<EarlyExit> answerCommandLine(const QByteArrayList &arguments)
{
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (const QByteArray &argument : arguments) {
        if (optionsEnded || !argument.startsWith('-') || argument == "-")
            return refuse(T::UnexpectedArgument, argument);
        if (argument == "--help")
            help = true;
        else if (argument == "--version")
            version = true;
        else if (argument == "--")
            optionsEnded = true;
        else
            return refuse(T::UnknownOption, argument);
    }
    if (help)
        return EarlyExit { 0,
            forTerminal(T::Usage) + forTerminal(T::Help)
                + forTerminal(platform::hasManualPages() ? T::HelpSeeManual : T::HelpSeeStartMenu),
            {} };
    if (version)
        return EarlyExit { 0, forTerminal(T::Version), {} };
    return std::nullopt;
}

std::optional<EarlyExit> answerCommandLine(int argc, const char *const argv[])
{
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return answerCommandLine(arguments);
}

std::optional<EarlyExit> answerMissingDisplay()
{
    if (platform::graphicalDesktopNamed())
        return std::nullopt;
    return noDisplay();
}

EarlyExit noDisplay()
{
    return { ExitNoDisplay, {}, forTerminal(T::NoDisplay) };
}

int finish(const EarlyExit &exit)
{
    std::fwrite(exit.standardOutput.constData(), 1, std::size_t(exit.standardOutput.size()), stdout);
    std::fwrite(exit.standardError.constData(), 1, std::size_t(exit.standardError.size()), stderr);
    // Help that could not be written (a full disk, a closed pipe) is no success.
    if (std::fflush(stdout) != 0 && exit.exitCode == 0)
        return EXIT_FAILURE;
    return exit.exitCode;
}

DisplayStartGuard::DisplayStartGuard()
{
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

DisplayStartGuard::~DisplayStartGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(*heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

} // namespace Startup
