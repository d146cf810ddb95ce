// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every message, title and caption that code (not a form) puts on the screen or into a
// file, grouped by window. Forms keep their own captions in their .ui files.
//
// The texts are written in Simplified Chinese, the program's source language, and translated
// through Qt's translation system (translations/*.ts, refreshed by the lupdate target). Each
// entry names its group as the translation context, twice, since lupdate reads only the
// literal inside QT_TRANSLATE_NOOP:
//
//     inline constexpr Text Saved { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "已保存！") };
//
// A line "//: ..." just before an entry is the translators' note. Use an entry as
// Saved.toString() (the text in the user's language) at the moment the text is shown, and
// keep the QString, never a QStringView of it. Parts that vary (a number, a file's name, the
// version) are %1, %2 in the text and filled in with arg(), so that a translation can put
// them where its language needs them.
//
// An entry of the older form, `inline constexpr QStringView Saved = u"已保存！";`, is
// converted by rewriting that one line as above; a call site that passed it as a QStringView
// then passes Saved.toString(). scripts/check-translations.py fails on any Chinese text left
// outside this pattern.

#include "resources/appinfo.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

class QTranslator;

namespace Texts {

// One text of the program: its translation context and its Simplified Chinese source.
struct Text {
    const char *context;
    const char *source;

    // The text in the language of the interface.
    QString toString() const;
};

// Until the application exists, Qt asks no translator; the program's catalogue given here
// (none: the source language) translates the texts meanwhile, and afterwards too, so the
// command line and a failing start speak the same language as the windows.
void translateBeforeApplicationWith(const QTranslator *catalogue);

// Question boxes carry no title of their own, only the application's.
inline constexpr Text ApplicationTitle { "Texts", QT_TRANSLATE_NOOP("Texts", "Tamrell") };

// The version as the windows show it, built from the one set in the build.
namespace Version {
inline constexpr QStringView Number = u"" QINGSHU_VERSION;
inline constexpr QStringView Build = u"" QINGSHU_BUILD;
//: %1 is the version, such as 1.8.
inline constexpr Text MainWindowTitle { "Texts::Version", QT_TRANSLATE_NOOP("Texts::Version", "青枢v%1") };
//: %1 is the version, %2 the build.
inline constexpr Text MainWindowLabel { "Texts::Version", QT_TRANSLATE_NOOP("Texts::Version", "版本v%1  Build %2") };
//: %1 is the version, %2 the build.
inline constexpr Text AboutLabel { "Texts::Version", QT_TRANSLATE_NOOP("Texts::Version", "版本 v%1   Build %2") };
} // namespace Version

namespace MainWindow {
inline constexpr Text ErrorTitle { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "错误！") };
inline constexpr Text HintTitle { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "提示") };
inline constexpr Text SuccessTitle { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "成功") };
//: The title of the note on not subtracting 2 from the number of subnets.
inline constexpr Text NoteTitle { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "本程序此处不减2") };

inline constexpr Text EnterAddress { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "请输入IP地址") };
inline constexpr Text ClassDNotSupported { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "D类IP不支持划分子网!") };
inline constexpr Text ClassENotSupported { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "E类IP不支持划分子网!") };
inline constexpr Text EnterValidAddress { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "请输入合法IP！") };
inline constexpr Text AddressInvalid { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "输入的IP不合法！") };
inline constexpr Text TooManySubnets { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "输入的子网数过多！划分子网后每网段无可用主机，请重新输入子网数！") };
inline constexpr Text CountAboveZero { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "请输入大于0的子网数！") };
inline constexpr Text Note { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow",
        "此处存在减2矛盾：RFC规定子网位全0或全1不可用，即子网数应减2。"
        "由于IP地址严重不足，所以现在的设备基本都支持子网位全0全1，所以在实际应用中，不必减二") };
inline constexpr Text NothingToCopy { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "暂无内容可复制！") };
inline constexpr Text Copied { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "已复制到剪贴板！") };
inline constexpr Text ListAllQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "子网掩码等信息已经算出，列出所有子网需要较长时间，是否继续？") };
inline constexpr Text NothingToSave { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "暂无内容可保存！") };

// Saving the report or the table; %1 is the file's name (Report::FileName, Table::FileName).
//: %1 is the report's file name.
inline constexpr Text OpenReportQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "划分结果已保存到当前目录下\\%1，是否查看？") };
//: %1 is the table's file name.
inline constexpr Text OpenTableQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "表格已保存到当前目录下\\%1，是否查看？") };
// A table longer than a spreadsheet's sheet.
//: %1 is the table's file name, %2 its number of rows with the header row (more than 1048576).
inline constexpr Text OpenLongTableQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow",
        "表格已保存到当前目录下\\%1，共%2行（含标题行）。"
        "电子表格程序通常只显示前1048576行，即前1048575个子网，其余的不会显示。是否查看？") };
//: %1 is the file's name.
inline constexpr Text SaveFailedReadOnly { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！当前目录下的%1是只读文件，不能替换。") };
inline constexpr Text SaveFailedCannotCreate { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！无法在当前目录下创建文件，该目录可能不允许写入。") };
//: %1 is the file's name.
inline constexpr Text SaveFailedCannotWrite { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！写入文件时出错，磁盘可能已满；原有的%1未被改动。") };
//: %1 is the file's name.
inline constexpr Text SaveFailedInPlace { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！写入文件时出错，磁盘可能已满；%1可能已不完整。") };
//: %1 is the file's name.
inline constexpr Text SaveFailedDirectoryOfThatName { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！当前目录下的%1是一个文件夹，不能用文件替换。") };
//: %1 is the file's name.
inline constexpr Text SaveFailedNotRegularFile { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！当前目录下的%1不是普通文件，不能替换。") };
//: %1 is the file's name.
inline constexpr Text SaveFailedForeignLink { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！当前目录下的%1是其他用户建立的链接，为安全起见不沿链接保存。") };
inline constexpr Text SaveFailedDirectoryGone { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！当前目录已不存在（可能已被删除）。") };
//: %1 is the report's file name.
inline constexpr Text ViewerFailed { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "无法启动文本编辑器查看%1！") };
//: %1 is the table's file name.
inline constexpr Text TableViewerFailed { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "无法启动程序查看%1！") };
// Failures of either file, in the working directory or in a folder the user chose; %1 is the
// file's name (子网划分结果.txt or 子网划分结果.csv) or, in a chosen folder, its whole path.
inline constexpr Text SaveFailedInUse { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！%1正被其他程序打开（例如在Excel或WPS中），不能写入。请先在该程序中关闭它，再重新保存。") };
inline constexpr Text SaveFailedTooLarge { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！文件超出了系统允许本程序写入的大小（文件大小限制）；原有的%1未被改动。") };
inline constexpr Text SaveFailedOthersFile { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！%1属于其他用户，所在的共享目录只允许文件的所有者替换它。") };
inline constexpr Text SaveFailedOutOfMemory { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！内存不足；原有的%1未被改动。") };
inline constexpr Text SaveFailedNoFreeEntries { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！磁盘上已没有可用的文件索引节点（inode），无法创建新文件。请删除一些文件后再保存。") };
inline constexpr Text SaveFailedDiskFull { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！磁盘已满，无法创建新文件。") };
// When the working directory refuses new files: the offer of another folder, %1 the file's name.
inline constexpr Text SaveElsewhereQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！无法在当前目录下创建文件，该目录可能不允许写入。是否将%1保存到其他位置？") };
inline constexpr Text SaveElsewhereTitle { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "保存到其他位置") };
inline constexpr Text ReportFilter { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "文本文件 (*.txt)") };
inline constexpr Text TableFilter { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "CSV 文件 (*.csv)") };
// Saved in the chosen folder; %1 is the file's whole path.
inline constexpr Text OpenReportElsewhereQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "划分结果已保存到%1，是否查看？") };
inline constexpr Text OpenTableElsewhereQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "表格已保存到%1，是否查看？") };
// %2 is the table's number of rows with the header row.
inline constexpr Text OpenLongTableElsewhereQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "表格已保存到%1，共%2行（含标题行）。" "电子表格程序通常只显示前1048576行，即前1048575个子网，其余的不会显示。是否查看？") };
// Failures in the chosen folder; %1 is the file's whole path.
inline constexpr Text ElsewhereFailedReadOnly { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！%1是只读文件，不能替换。") };
inline constexpr Text ElsewhereFailedCannotCreate { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！无法在所选目录下创建文件，该目录可能不允许写入。") };
inline constexpr Text ElsewhereFailedCannotWrite { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！写入文件时出错，磁盘可能已满；原有的%1未被改动。") };
inline constexpr Text ElsewhereFailedInPlace { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！写入文件时出错，磁盘可能已满；%1可能已不完整。") };
inline constexpr Text ElsewhereFailedDirectoryOfThatName { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！%1是一个文件夹，不能用文件替换。") };
inline constexpr Text ElsewhereFailedNotRegularFile { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！%1不是普通文件，不能替换。") };
inline constexpr Text ElsewhereFailedForeignLink { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！%1的路径中有其他用户建立的链接，为安全起见不沿链接保存。") };
inline constexpr Text ElsewhereFailedDirectoryGone { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！所选目录已不存在（可能已被删除）。") };
} // namespace MainWindow

// Any box that was given more text than it holds.
namespace Input {
//: %1 is the number of characters the box kept.
inline constexpr Text TooLong { "Texts::Input", QT_TRANSLATE_NOOP("Texts::Input", "输入的内容过长，只保留了前%1个字符！") };
// Not even the start of a paste could be read.
inline constexpr Text OutOfMemory { "Texts::Input", QT_TRANSLATE_NOOP("Texts::Input", "内存不足，无法粘贴！") };
} // namespace Input

// The context menu of the subnet list.
namespace SubnetList {
inline constexpr Text Copy { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "复制(&C)") };
inline constexpr Text SelectAll { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "全选(&A)") };
inline constexpr Text Details { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "子网详情(&D)") };
inline constexpr Text Find { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "查找(&F)...") };
inline constexpr Text ExportTable { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "导出表格(&E)") };
// A line's tooltip.
//: %1 is the first usable host, %2 the last, %3 the broadcast address.
inline constexpr Text LineToolTip { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "%1 – %2，广播 %3") };
// The details box: the subnet's place in the list, the mask with its prefix length.
//: %1 is the subnet's number, %2 the number of subnets.
inline constexpr Text DetailsNumber { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "第 %1 个，共 %2 个") };
//: %1 is the mask in dotted decimal, %2 its prefix length.
inline constexpr Text DetailsMask { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "%1 /%2") };
// The find dialog's messages.
inline constexpr Text FindMessageTitle { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "提示") };
//: %1 is the address typed, %2 the network that was divided.
inline constexpr Text OutsideNetwork { "Texts::SubnetList",
    QT_TRANSLATE_NOOP("Texts::SubnetList", "%1 不在所划分的网络 %2 之内！") };
//: %1 is the number of subnets.
inline constexpr Text NumberOutOfRange { "Texts::SubnetList",
    QT_TRANSLATE_NOOP("Texts::SubnetList", "子网序号超出范围！请输入 1 到 %1 之间的序号。") };
inline constexpr Text NotAddressOrNumber { "Texts::SubnetList",
    QT_TRANSLATE_NOOP("Texts::SubnetList", "请输入IP地址（如 192.168.1.10）或子网序号（如 3）！") };
} // namespace SubnetList

namespace MaskConverterWindow {
inline constexpr Text ErrorTitle { "Texts::MaskConverterWindow", QT_TRANSLATE_NOOP("Texts::MaskConverterWindow", "错误！") };
inline constexpr Text PrefixLengthMissing { "Texts::MaskConverterWindow",
    QT_TRANSLATE_NOOP("Texts::MaskConverterWindow", "请输入掩码位数！") };
} // namespace MaskConverterWindow

namespace BaseConverterWindow {
inline constexpr Text InputErrorTitle { "Texts::BaseConverterWindow",
    QT_TRANSLATE_NOOP("Texts::BaseConverterWindow", "输入有误！") };
inline constexpr Text DecimalTooLong { "Texts::BaseConverterWindow",
    QT_TRANSLATE_NOOP("Texts::BaseConverterWindow", "十进制最大支持到999999999，请重新输入!") };
inline constexpr Text BinaryTooLong { "Texts::BaseConverterWindow",
    QT_TRANSLATE_NOOP("Texts::BaseConverterWindow", "二进制最大支持到111011100110101100100111111111，请重新输入!") };
// For pasted text, which the key filters do not see.
inline constexpr Text DecimalNotNumber { "Texts::BaseConverterWindow",
    QT_TRANSLATE_NOOP("Texts::BaseConverterWindow", "十进制只能输入0到999999999之间的整数，请重新输入!") };
//: The box takes the characters 0, 1, ` and a, as the classic program did.
inline constexpr Text BinaryNotDigits { "Texts::BaseConverterWindow",
    QT_TRANSLATE_NOOP("Texts::BaseConverterWindow", "二进制只能输入0、1、`和a，请重新输入!") };
} // namespace BaseConverterWindow

// The subnet report file, in the order its lines are written.
namespace Report {
//: The report's file name, written into the current directory.
inline constexpr Text FileName { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "子网划分结果.txt") };
//: %1 is the version, %2 the maker's web address.
inline constexpr Text Title { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "青枢v%1  更多作品请访问%2") };
//: %1 is the network's address, %2 its class letter (A, B or C).
inline constexpr Text NetworkClass { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "%1是%2类IP地址") };
//: Each of these captions is followed by its number.
inline constexpr Text RequestedCount { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "要划分的子网数为：") };
inline constexpr Text Mask { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "划分后的子网掩码为：") };
inline constexpr Text HostsPerSubnet { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "每网段最多主机数为：") };
inline constexpr Text SubnetBits { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "子网位数：") };
inline constexpr Text MaxSubnets { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "子网最多：") };
inline constexpr Text NotMinusTwo { "Texts::Report",
    QT_TRANSLATE_NOOP("Texts::Report", "（本程序在计算子网时不减2，即启用子网位全0和全1）") };
inline constexpr Text HostBits { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "主机位数：") };
inline constexpr Text MaxHosts { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "主机最多：") };
inline constexpr Text AllSubnets { "Texts::Report", QT_TRANSLATE_NOOP("Texts::Report", "以下是所有子网:") };
} // namespace Report

// The subnet table for spreadsheets.
namespace Table {
//: The table's file name, written into the current directory.
inline constexpr Text FileName { "Texts::Table", QT_TRANSLATE_NOOP("Texts::Table", "子网划分结果.csv") };
//: The table's columns, separated by commas (no comma inside a column's name).
inline constexpr Text HeaderRow { "Texts::Table",
    QT_TRANSLATE_NOOP("Texts::Table", "序号,网络地址,第一个可用地址,最后一个可用地址,广播地址,子网掩码") };
} // namespace Table

// The update check's messages, shown only when the check runs on demand.
namespace Update {
inline constexpr Text Title { "Texts::Update", QT_TRANSLATE_NOOP("Texts::Update", "提示！") };
inline constexpr Text NoNetwork { "Texts::Update", QT_TRANSLATE_NOOP("Texts::Update", "没有检测到网络！") };
inline constexpr Text NoNewVersion { "Texts::Update", QT_TRANSLATE_NOOP("Texts::Update", "暂无新版本！") };
// 检查更新 in a build without the update check.
inline constexpr Text CheckOff { "Texts::Update",
    QT_TRANSLATE_NOOP("Texts::Update", "此版本未启用更新检查，请通过系统的软件包管理器获取新版本。") };
} // namespace Update

// The command line's answers, on standard output (help, version) and standard error.
namespace CommandLine {
//: The options and the language names stay as they are; each line ends with a line break.
inline constexpr Text Usage { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "Usage: qingshu [--help | --version] [--language zh_CN|zh_TW|en]\n"
        "用法：qingshu [--help | --version] [--language zh_CN|zh_TW|en]\n") };
//: Printed after the usage lines by --help.
inline constexpr Text Help { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "\n"
        "Plans classful IPv4 subnets, in a window in Chinese or English.\n"
        "主类IPv4子网划分工具（图形界面）。\n"
        "\n"
        "  --help     print this help and exit / 显示本帮助并退出\n"
        "  --version  print the version and exit / 显示版本并退出\n"
        "  --language zh_CN|zh_TW|en\n"
        "             the interface's language for this run / 本次运行的界面语言\n"
        "\n"
        "Started without options, it opens its main window. See man qingshu.\n"
        "不带选项启动时打开主窗口。详见 man qingshu。\n") };
//: %1 is the version, %2 the build.
inline constexpr Text Version { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "qingshu (青枢) %1 Build %2\n"
        "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n") };
// Followed by the option or argument as given, then a line end and Usage.
inline constexpr Text UnknownOption { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine", "qingshu: unknown option / 未知选项: ") };
inline constexpr Text UnexpectedArgument { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine", "qingshu: unexpected argument / 多余的参数: ") };
//: Followed by the language asked for with --language.
inline constexpr Text UnknownLanguage { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine", "qingshu: unknown language / 未知的语言: ") };
//: Followed by --language, given without a language.
inline constexpr Text MissingLanguage { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine", "qingshu: no language given / 缺少语言: ") };
inline constexpr Text NoDisplay { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "qingshu: 青枢需要图形桌面，但无法打开显示器。/ qingshu needs a graphical desktop, but no display could be "
        "opened.\n") };
} // namespace CommandLine

// The maker's details, on the main window and in the About box.
namespace Maker {
//: %1 is the version, %2 the maker's name.
inline constexpr Text Credit { "Texts::Maker", QT_TRANSLATE_NOOP("Texts::Maker", "青枢v%1  %2 出品") };
//: %1 is the maker's name.
inline constexpr Text RightsNotice { "Texts::Maker", QT_TRANSLATE_NOOP("Texts::Maker", "版权所有 © 2013 %1") };
//: %1 is the maker's e-mail address.
inline constexpr Text EmailLabel { "Texts::Maker", QT_TRANSLATE_NOOP("Texts::Maker", "邮箱：%1") };
//: %1 is the maker's web site (its host name).
inline constexpr Text SiteLabel { "Texts::Maker", QT_TRANSLATE_NOOP("Texts::Maker", "网站：%1") };
//: The site link's tooltip; %1 is the site's host name.
inline constexpr Text VisitTooltip { "Texts::Maker", QT_TRANSLATE_NOOP("Texts::Maker", "点此访问%1") };
} // namespace Maker

} // namespace Texts
