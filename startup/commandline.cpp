// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/commandline.h"

#include "platform/platform.h"
#include "resources/texts.h"
#include "startup/hostplancommand.h"
#include "startup/language/language.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace Startup {

namespace {

namespace T = Texts::CommandLine;

// Texts for the terminal, in its code page: the character set of the user's locale on Linux,
// the console's code page on Windows.
QByteArray forTerminal(const Texts::Text &text)
{
    return platform::toTerminalCodePage(text.toString());
}

EarlyExit refuse(const Texts::Text &what, const QByteArray &argument)
{
    return { ExitUsage, {}, forTerminal(what) + argument + '\n' + forTerminal(T::Usage) };
}

// --language with its value as one argument ("--language=en") or two; i is at the option
// and is left at its last argument.
std::optional<EarlyExit> checkLanguageOption(const QByteArrayList &arguments, qsizetype &i)
{
    const QByteArray &option = arguments[i];
    QByteArray name;
    if (option.startsWith("--language=")) {
        // Everything after the first '=' is the name, so "--language=a=b" gives "a=b" and
        // "--language=" gives an empty name for languageNamed to judge.
        name = option.mid(option.indexOf('=') + 1);
    } else {
        // The option is the last argument, so there is no value; it is refused rather than read
        // past the end.
        if (i + 1 == arguments.size())
            return refuse(T::MissingLanguage, option);
        // The next argument is taken as the value even if it starts with '-', and i moves onto it
        // so the caller's loop skips it: in "--language fr x", i goes from 0 to 1 and the loop
        // resumes at x.
        name = arguments[++i];
    }
    // The name is only checked here; a known name lets parsing go on with no answer.
    if (!languageNamed(name))
        return refuse(T::UnknownLanguage, name);
    return std::nullopt;
}

// One Qt message caught while a DisplayStartGuard lives; the category is copied into owned bytes
// so it outlives the handler call.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Shared by DisplayStartGuard and holdOrEnd: the constructor sets both, and the destructor
// restores the handler and clears the list. holdOrEnd appends without a null check, so it may be
// installed only while a guard lives.
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> *heldMessages = nullptr;

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // A fatal message is never held: noDisplay's line goes out and _Exit ends the program with
    // code 1 at once, skipping atexit handlers and static destructors, so Qt's abort never comes
    // and held messages are dropped.
    if (type == QtFatalMsg) {
        // Qt's platform plugin could not start; it would abort next.
        const QByteArray line = noDisplay().standardError;
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fflush(stderr);
        std::_Exit(ExitNoDisplay);
    }
    // Every other message is kept in arrival order; a null category becomes an empty one.
    heldMessages->append({ type, QByteArray(context.category ? context.category : ""), text });
}

} // namespace

namespace {

// An option: a word from "-" on, before "--".
template <typename Text>
bool isOption(const Text &argument, bool optionsEnded)
{
    // A lone "-" is an operand, since the size must exceed 1, and after "--" every word is one.
    // Templated so QByteArray and QString share the rule.
    return !optionsEnded && argument.size() > 1 && argument.front() == '-';
}

} // namespace

// All arguments are read before answering. An unknown option or a bad --language ends at once,
// even after --help; otherwise --help beats --version, which beats --vlsm. Example: "--version
// --help" prints help, while "--help --bogus" is refused with exit code 2.
std::optional<EarlyExit> answerCommandLine(const QByteArrayList &arguments)
{
    bool help = false;
    bool version = false;
    bool vlsm = false;
    bool pointToPointLinks = false;
    bool optionsEnded = false;
    QByteArrayList operands;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments[i];
        if (!isOption(argument, optionsEnded))
            operands.append(argument);
        else if (argument == "--help")
            help = true;
        else if (argument == "--version")
            version = true;
        else if (argument == "--vlsm")
            vlsm = true;
        else if (argument == "--p2p31")
            pointToPointLinks = true;
        else if (argument == "--")
            optionsEnded = true;
        else if (argument == "--language" || argument.startsWith("--language=")) {
            if (const auto refused = checkLanguageOption(arguments, i))
                return refused;
        } else
            return refuse(T::UnknownOption, argument);
    }
    if (help)
        return EarlyExit { 0,
            forTerminal(T::Usage) + forTerminal(T::Help)
                + forTerminal(platform::hasManualPages() ? T::HelpSeeManual : T::HelpSeeStartMenu),
            {} };
    if (version)
        return EarlyExit { 0,
            platform::toTerminalCodePage(T::Version.toString().arg(Texts::Version::Number, Texts::Version::Build)),
            {} };
    if (vlsm)
        return answerHostPlan(operands, pointToPointLinks);
    // --p2p31 alone is refused. Without --vlsm at most one operand is allowed, and the second is
    // named: "a.plan b.plan" refuses b.plan.
    if (pointToPointLinks)
        return refuse(T::OnlyWithVlsm, "--p2p31");
    // One operand is a plan file for the planner.
    if (operands.size() > 1)
        return refuse(T::UnexpectedArgument, operands[1]);
    return std::nullopt;
}

// Assumes answerCommandLine already accepted the list and returns the first non-option. Only the
// two-word "--language X" skips a value, because "--language=X" is one word. Example: "--language
// fr plan.txt" gives plan.txt, not fr.
QString planFileToOpen(const QStringList &arguments)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!isOption(argument, optionsEnded))
            return argument;
        if (argument == QLatin1String("--"))
            optionsEnded = true;
        else if (argument == QLatin1String("--language"))
            ++i; // its value, the next argument
    }
    return {};
}

// Drops argv[0], the program's name, and copies each argument's bytes as they are, without
// decoding.
std::optional<EarlyExit> answerCommandLine(int argc, const char *const argv[])
{
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return answerCommandLine(arguments);
}

std::optional<EarlyExit> answerMissingDisplay()
{
    // Both tests must pass: a named desktop that does not answer within DisplayAnswerBound counts
    // as missing too.
    if (platform::graphicalDesktopNamed() && platform::graphicalDesktopAnswers(DisplayAnswerBound))
        return std::nullopt;
    return noDisplay();
}

EarlyExit noDisplay()
{
    return { ExitNoDisplay, {}, forTerminal(T::NoDisplay) };
}

int finish(const EarlyExit &exit)
{
    // Standard output is written before standard error; either may be empty.
    std::fwrite(exit.standardOutput.constData(), 1, std::size_t(exit.standardOutput.size()), stdout);
    std::fwrite(exit.standardError.constData(), 1, std::size_t(exit.standardError.size()), stderr);
    // Help that could not be written (a full disk, a closed pipe) is no success.
    if (std::fflush(stdout) != 0 && exit.exitCode == 0)
        return EXIT_FAILURE;
    // A failed flush of standard output turns only a successful exit into a failure; an error exit
    // keeps its own code, and standard error is not checked.
    return exit.exitCode;
}

DisplayStartGuard::DisplayStartGuard()
{
    // The list must exist before the handler is installed, since holdOrEnd appends to it from the
    // first message on.
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

DisplayStartGuard::~DisplayStartGuard()
{
    // The previous handler is put back before replaying, so held messages go to it and not back
    // into the list being read.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(*heldMessages)) {
        // Only the category was kept, so the replayed context has no file, line or function.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

} // namespace Startup
