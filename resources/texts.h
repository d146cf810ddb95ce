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
inline constexpr Text EnterValidAddress { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "请输入合法IP！") };
inline constexpr Text AddressInvalid { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "输入的IP不合法！") };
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
    QT_TRANSLATE_NOOP("Texts::MainWindow",
        "保存失败！%1正被其他程序打开（例如在Excel或WPS中），不能写入。请先在该程序中关闭它，再重新保存。") };
inline constexpr Text SaveFailedTooLarge { "Texts::MainWindow",
    QT_TRANSLATE_NOOP(
        "Texts::MainWindow", "保存失败！文件超出了系统允许本程序写入的大小（文件大小限制）；原有的%1未被改动。") };
inline constexpr Text SaveFailedOthersFile { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！%1属于其他用户，所在的共享目录只允许文件的所有者替换它。") };
inline constexpr Text SaveFailedOutOfMemory { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！内存不足；原有的%1未被改动。") };
inline constexpr Text SaveFailedNoFreeEntries { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow",
        "保存失败！磁盘上已没有可用的文件索引节点（inode），无法创建新文件。请删除一些文件后再保存。") };
inline constexpr Text SaveFailedDiskFull { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存失败！磁盘已满，无法创建新文件。") };
// When the working directory refuses new files: the offer of another folder, %1 the file's name.
inline constexpr Text SaveElsewhereQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP(
        "Texts::MainWindow", "保存失败！无法在当前目录下创建文件，该目录可能不允许写入。是否将%1保存到其他位置？") };
inline constexpr Text SaveElsewhereTitle { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "保存到其他位置") };
inline constexpr Text ReportFilter { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "文本文件 (*.txt)") };
inline constexpr Text TableFilter { "Texts::MainWindow", QT_TRANSLATE_NOOP("Texts::MainWindow", "CSV 文件 (*.csv)") };
// Saved in the chosen folder; %1 is the file's whole path.
inline constexpr Text OpenReportElsewhereQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "划分结果已保存到%1，是否查看？") };
inline constexpr Text OpenTableElsewhereQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "表格已保存到%1，是否查看？") };
// %2 is the table's number of rows with the header row.
inline constexpr Text OpenLongTableElsewhereQuestion { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow",
        "表格已保存到%1，共%2行（含标题行）。"
        "电子表格程序通常只显示前1048576行，即前1048575个子网，其余的不会显示。是否查看？") };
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
// 计算过程 before any calculation.
inline constexpr Text NothingToExplain { "Texts::MainWindow",
    QT_TRANSLATE_NOOP("Texts::MainWindow", "请先计算，再查看计算过程！") };
} // namespace MainWindow

// Any box that was given more text than it holds.
namespace Input {
//: %1 is the number of characters the box kept.
inline constexpr Text TooLong { "Texts::Input",
    QT_TRANSLATE_NOOP("Texts::Input", "输入的内容过长，只保留了前%1个字符！") };
// Not even the start of a paste could be read.
inline constexpr Text OutOfMemory { "Texts::Input", QT_TRANSLATE_NOOP("Texts::Input", "内存不足，无法粘贴！") };
} // namespace Input

// The context menu of the subnet list.
namespace SubnetList {
inline constexpr Text Copy { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "复制(&C)") };
inline constexpr Text SelectAll { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "全选(&A)") };
inline constexpr Text Details { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "子网详情(&D)") };
inline constexpr Text Steps { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "计算过程(&S)") };
inline constexpr Text Find { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "查找(&F)...") };
inline constexpr Text ExportTable { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "导出表格(&E)") };
inline constexpr Text PlanByHosts { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "按主机数规划…") };
// A line's tooltip.
//: %1 is the first usable host, %2 the last, %3 the broadcast address.
inline constexpr Text LineToolTip { "Texts::SubnetList", QT_TRANSLATE_NOOP("Texts::SubnetList", "%1 – %2，广播 %3") };
// The details box: the subnet's place in the list, the mask with its prefix length.
//: %1 is the subnet's number, %2 the number of subnets.
inline constexpr Text DetailsNumber { "Texts::SubnetList",
    QT_TRANSLATE_NOOP("Texts::SubnetList", "第 %1 个，共 %2 个") };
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

// 可变长子网规划, the plan by hosts.
namespace Planner {
inline constexpr Text Title { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "可变长子网规划") };
// %1 is the plan file's name.
inline constexpr Text TitleWithFile { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "%1 - 可变长子网规划") };
inline constexpr Text ErrorTitle { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "错误！") };
inline constexpr Text HintTitle { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "提示") };
inline constexpr Text SuccessTitle { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "成功") };

inline constexpr Text BaseEmpty { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "请输入基础网络，如 192.168.10.0/24 或 192.168.10.0 255.255.255.0！") };
// %1 is the text as typed.
inline constexpr Text BaseInvalid { "Texts::Planner",
    QT_TRANSLATE_NOOP(
        "Texts::Planner", "“%1”不是有效的网络！请输入如 192.168.10.0/24 或 192.168.10.0 255.255.255.0 的网络。") };
// %1 is the address with its prefix as typed, %2 the network that holds it.
inline constexpr Text BaseHostBits { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1 的主机位不全为0，不是网络地址。是否改用它所在的网络 %2？") };
inline constexpr Text NoNeeds { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "请至少添加一行主机需求！") };
// A row of the needs: %1 its number; with its name %2.
inline constexpr Text Row { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "第%1行") };
inline constexpr Text NamedRow { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "第%1行（%2）") };
// A line of pasted text: %1 its number.
inline constexpr Text PastedLine { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "粘贴内容的第%1行") };
// %1 is a row as above; %2 the longest name or note.
inline constexpr Text NameTooLong { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1的名称过长，最多%2个字符！") };
inline constexpr Text NameHasControl { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1的名称含有制表符、换行符等控制字符！") };
inline constexpr Text NoteTooLong { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1的备注过长，最多%2个字符！") };
inline constexpr Text NoteHasControl { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1的备注含有制表符、换行符等控制字符！") };
inline constexpr Text HostsMissing { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1：请输入需要的主机数！") };
// %2 is the text as typed, %3 the most hosts allowed.
inline constexpr Text HostsNotWholeNumber { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1的主机数“%2”不是整数！请输入1到%3之间的整数。") };
inline constexpr Text HostsZero { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1的主机数为0！请输入1到%2之间的整数。") };
inline constexpr Text HostsOutOfRange { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1的主机数“%2”超出范围！请输入1到%3之间的整数。") };
// %2 the hosts asked, %3 the base network, %4 the most hosts it holds.
inline constexpr Text HostsTooMany { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1需要%2台主机，超过了基础网络 %3 最多能容纳的%4台！") };
// %1 the base, %2 the row, %3 its block's prefix length, %4 the block's addresses, %5 the
// addresses of all blocks, %6 the base's, %7 how many are missing.
inline constexpr Text DoesNotFit { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner",
        "基础网络 %1 放不下全部需求：按从大到小的顺序分配时，%2需要的 /%3（%4个地址）已没有空间。"
        "全部需求共需%5个地址，基础网络只有%6个，还缺%7个地址。") };
// Follows DoesNotFit when some network could hold the plan; %1 its prefix length.
inline constexpr Text SmallestBase { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "至少需要一个 /%1 的网络。") };
// %1 is the most rows.
inline constexpr Text TooManyRows { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "主机需求最多%1行！") };
inline constexpr Text PasteLineShape { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1应为“名称<Tab>主机数”或“名称<Tab>主机数<Tab>备注”！") };
inline constexpr Text NothingToPaste { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "剪贴板中没有可粘贴的文字！") };
// %1 is the most characters a paste may have.
inline constexpr Text PasteTooLarge { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "剪贴板中的文字过多（最多%1个字符），未粘贴！") };
// %1 used addresses, %2 unused, %3 the share used in percent.
inline constexpr Text Totals { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "已用地址：%1　未用地址：%2　使用率：%3%") };
inline constexpr Text NoUnusedSpace { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "（无）") };
inline constexpr Text NothingToCopy { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "暂无规划结果可复制！") };
inline constexpr Text Copied { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "已复制到剪贴板！") };
inline constexpr Text NothingToSave { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "暂无规划结果可保存！") };
inline constexpr Text CloseUnsaved { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "规划已修改但尚未保存。关闭后所做的修改将丢失，是否仍要关闭？") };
inline constexpr Text OpenUnsaved { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "规划已修改但尚未保存。打开其他规划后所做的修改将丢失，是否继续？") };

// The needs table's columns and context menu.
inline constexpr Text NameColumn { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "名称") };
inline constexpr Text HostsColumn { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "主机数") };
inline constexpr Text NoteColumn { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "备注") };
inline constexpr Text AddRow { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "添加行(&A)") };
inline constexpr Text RemoveRows { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "删除行(&D)") };
inline constexpr Text MoveUp { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "上移(&U)") };
inline constexpr Text MoveDown { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "下移(&N)") };
inline constexpr Text Paste { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "粘贴(&P)") };
// The result table's columns and context menu.
inline constexpr Text ResultColumns[] = {
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "名称") },
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "需要主机数") },
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "可用主机数") },
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "网络地址/前缀") },
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "子网掩码") },
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "第一个可用地址") },
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "最后一个可用地址") },
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "广播地址") },
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "剩余主机数") },
    { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "备注") },
};
inline constexpr Text CopyResult { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "复制结果(&C)") };
inline constexpr Text SaveReport { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "保存报告(&T)...") };
inline constexpr Text ExportTable { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "导出表格(&E)...") };
inline constexpr Text BlockSteps { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "计算过程(&S)") };

// File dialogs: titles, the types offered and the names suggested.
inline constexpr Text OpenPlanTitle { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "打开规划") };
inline constexpr Text SavePlanTitle { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "保存规划") };
inline constexpr Text SaveReportTitle { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "保存规划报告") };
inline constexpr Text ExportTableTitle { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "导出表格") };
inline constexpr Text PlanFilter { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "青枢规划文件 (*.qsplan)") };
inline constexpr Text ReportFilter { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "文本文件 (*.txt)") };
inline constexpr Text TableFilter { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "CSV 表格 (*.csv)") };
inline constexpr Text PlanFileName { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "子网规划.qsplan") };
inline constexpr Text ReportFileName { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "子网规划.txt") };
inline constexpr Text TableFileName { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "子网规划.csv") };

// After saving; %1 is the file's name.
inline constexpr Text OpenReportQuestion { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "规划报告已保存到%1，是否查看？") };
inline constexpr Text OpenTableQuestion { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "表格已保存到%1，是否查看？") };
inline constexpr Text ViewerFailed { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "无法启动程序查看%1！") };
// Saving failed; %1 is the file's name.
inline constexpr Text SaveFailedReadOnly { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "保存失败！%1是只读文件，不能替换。") };
inline constexpr Text SaveFailedCannotCreate { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "保存失败！无法在%1所在的文件夹中创建文件，该文件夹可能不允许写入。") };
inline constexpr Text SaveFailedCannotWrite { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "保存失败！写入文件时出错，磁盘可能已满；原有的%1未被改动。") };
inline constexpr Text SaveFailedInPlace { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "保存失败！写入文件时出错，磁盘可能已满；%1可能已不完整。") };
inline constexpr Text SaveFailedDirectoryOfThatName { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "保存失败！%1是一个文件夹，不能用文件替换。") };
inline constexpr Text SaveFailedNotRegularFile { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "保存失败！%1不是普通文件，不能替换。") };
inline constexpr Text SaveFailedForeignLink { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "保存失败！%1是其他用户建立的链接，为安全起见不沿链接保存。") };
inline constexpr Text SaveFailedDirectoryGone { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "保存失败！%1所在的文件夹已不存在（可能已被删除）。") };
// %1 the plan file's bytes, %2 the most a plan file may have.
inline constexpr Text PlanTooLarge { "Texts::Planner",
    QT_TRANSLATE_NOOP(
        "Texts::Planner", "规划过大（%1字节），超过了规划文件的上限%2字节，无法保存！请减少行数或缩短备注。") };

// Opening a plan file failed; %1 is the file's name. Each ends with PlanKept.
inline constexpr Text PlanKept { "Texts::Planner", QT_TRANSLATE_NOOP("Texts::Planner", "当前的规划未作改动。") };
inline constexpr Text OpenFailedCannotOpen { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "无法打开%1！文件可能不存在或没有读取权限。") };
inline constexpr Text OpenFailedNotRegularFile { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1不是普通文件，不能作为规划文件打开！") };
// %2 the most bytes.
inline constexpr Text OpenFailedTooLarge { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1过大，规划文件最大为%2字节，未打开！") };
inline constexpr Text OpenFailedNotPlanFile { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1不是青枢的规划文件！") };
// %2 the line.
inline constexpr Text OpenFailedCorrupt { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1已损坏（第%2行有错误），无法打开！") };
inline constexpr Text OpenFailedCorruptNoLine { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1已损坏，无法打开！") };
inline constexpr Text OpenFailedTruncated { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1不完整（在第%2行意外结束），可能未完整保存，无法打开！") };
// %2 the file's format version, %3 this program's.
inline constexpr Text OpenFailedNewerVersion { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner",
        "%1由较新版本的青枢保存（规划文件格式版本%2），本版本只能打开格式版本%3及以前的文件。请更新青枢后再打开。") };
// %2 the most rows.
inline constexpr Text OpenFailedTooManyRows { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1中的主机需求超过%2行，无法打开！") };
inline constexpr Text OpenFailedBadBase { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1中的基础网络不是有效的网络地址，无法打开！") };
// %2 the row, %3 the longest name or note, or the most hosts.
inline constexpr Text OpenFailedBadName { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1中第%2行的名称过长（最多%3个字符）或含有控制字符，无法打开！") };
inline constexpr Text OpenFailedBadNote { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1中第%2行的备注过长（最多%3个字符）或含有控制字符，无法打开！") };
inline constexpr Text OpenFailedBadHosts { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1中第%2行的主机数超出范围（应为1到%3之间的整数），无法打开！") };
inline constexpr Text OpenFailedMissingHosts { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1中第%2行缺少主机数，无法打开！") };
inline constexpr Text OpenFailedMissingValue { "Texts::Planner",
    QT_TRANSLATE_NOOP("Texts::Planner", "%1中缺少基础网络或主机需求，无法打开！") };
} // namespace Planner

// The plan by hosts in the copy, the table and the report.
namespace PlanTable {
// The header of the copy and the table, tab- or comma-separated.
inline constexpr Text Columns[] = {
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "名称") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "需要主机数") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "可用主机数") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "网络地址") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "前缀长度") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "子网掩码") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "第一个可用地址") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "最后一个可用地址") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "广播地址") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "剩余主机数") },
    { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "备注") },
};
// The name of a row of free space.
inline constexpr Text UnusedName { "Texts::PlanTable", QT_TRANSLATE_NOOP("Texts::PlanTable", "（未使用）") };
} // namespace PlanTable

namespace PlanReport {
inline constexpr Text Heading { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "可变长子网规划") };
inline constexpr Text Base { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "基础网络：") };
// %1 the base's addresses.
inline constexpr Text BaseAddresses { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "（%1个地址）") };
inline constexpr Text PointToPoint { "Texts::PlanReport",
    QT_TRANSLATE_NOOP("Texts::PlanReport", "两台主机的需求使用/31（点对点链路）：") };
inline constexpr Text Yes { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "是") };
inline constexpr Text No { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "否") };
inline constexpr Text Subnets { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "子网数：") };
inline constexpr Text Used { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "已用地址：") };
inline constexpr Text Unused { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "未用地址：") };
inline constexpr Text Share { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "使用率：") };
inline constexpr Text AllSubnets { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "以下是所有子网:") };
inline constexpr Text UnusedBlocks { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "未使用的地址块:") };
inline constexpr Text NoUnusedBlocks { "Texts::PlanReport", QT_TRANSLATE_NOOP("Texts::PlanReport", "（无）") };
} // namespace PlanReport

// 计算过程: the bits and the steps behind a result. Numbers are filled in for %1, %2, ...
namespace Steps {
// Window titles: a plan ("192.168.1.0，4 个子网"), one of its subnets, a refused input (the
// address as typed), a block of the plan by hosts.
inline constexpr Text PlanSubject { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "%1，%2 个子网") };
inline constexpr Text TitlePlan { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "计算过程 — %1") };
inline constexpr Text TitleSubnet { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "计算过程 — 第 %1 个子网（%2）") };
inline constexpr Text TitleRefused { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "计算过程 — %1（无法划分）") };
inline constexpr Text TitleHostBlock { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "计算过程 — %1") };
inline constexpr Text HostBlockSubject { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "%1 台主机，%2") };
inline constexpr Text NamedHostBlockSubject { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "%1：%2 台主机，%3") };

// The bits: a legend, how the 32 bits divide, and each address with its marks below it.
inline constexpr Text BitsHeading { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "二进制位") };
inline constexpr Text LegendStart { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "每行二进制下面一行标出各位的作用：") };
inline constexpr Text LegendItem { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "%1 为%2") };
inline constexpr Text ListSeparator { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "，") };
inline constexpr Text SentenceEnd { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "。") };
inline constexpr QStringView NetworkMark = u"N";
inline constexpr QStringView SubnetMark = u"S";
inline constexpr QStringView HostMark = u"H";
inline constexpr Text NetworkBits { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "网络位") };
inline constexpr Text SubnetBits { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "子网位") };
inline constexpr Text HostBits { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "主机位") };
inline constexpr Text Division { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "前 %1 位是网络位，接着 %2 位是子网位，最后 %3 位是主机位。") };
inline constexpr Text DivisionWithoutSubnet { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "前 %1 位是网络位，没有子网位，最后 %2 位是主机位。") };
inline constexpr Text RowClassNetwork { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "网络号 %1：") };
inline constexpr Text RowBaseNetwork { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "基础网络 %1：") };
inline constexpr Text RowMask { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "子网掩码 %1：") };
inline constexpr Text RowSubnetNetwork { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "子网的网络地址 %1：") };
inline constexpr Text RowBroadcast { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "广播地址 %1：") };
inline constexpr Text RowFirstHost { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "第一个可用地址 %1：") };
inline constexpr Text RowLastHost { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "最后一个可用地址 %1：") };

// The steps, one line each.
inline constexpr Text StepsHeading { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "计算步骤") };
inline constexpr QStringView StepNumber = u"%1. ";
// A number and another form of it: an octet typed with leading zeros, an offset as an address.
inline constexpr Text Namely { "Texts::Steps", QT_TRANSLATE_NOOP("Texts::Steps", "%1（即 %2）") };
inline constexpr Text Class { "Texts::Steps",
    QT_TRANSLATE_NOOP(
        "Texts::Steps", "判断类别：第一个八位组 %1 的二进制是 %2，以 %3 开头，在 %4～%5 之间，是 %6 类地址。") };
inline constexpr Text ClassMask { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "%1 类的默认子网掩码是 %2（/%3），即 %3 位网络位、%4 位主机位。") };
inline constexpr Text ClassD { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "D 类地址用于组播，不分网络位和主机位，不能划分子网。") };
inline constexpr Text ClassE { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "E 类地址留作实验用，不分网络位和主机位，不能划分子网。") };
inline constexpr Text ClassNetwork { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "网络号：%1 类取前 %2 个八位组作网络号，得 %3。") };
inline constexpr Text TypedHostPart { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "键入的 %1 中，%2 属于主机部分，划分子网时按 0 计。") };
inline constexpr Text SubnetBitsOne { "Texts::Steps",
    QT_TRANSLATE_NOOP(
        "Texts::Steps", "子网位数：要划分 N = 1 个子网，2^0 = 1 ≥ 1，所以 n = 0，不借位，这个子网就是原网络。") };
inline constexpr Text SubnetBitsNeeded { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps",
        "子网位数：要划分 N = %1 个子网，取满足 2^n ≥ N 的最小 n：2^%2 = %3 < %1 ≤ 2^%4 = %5，所以 n = %4。") };
inline constexpr Text SubnetBitsBorrowed { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "借 %1 位主机位作子网位，得 2^%1 = %2 个子网。") };
inline constexpr Text Mask { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "新的子网掩码：前缀 /%1 + %2 = /%3，逐个八位组写出：%4，即 %5。") };
inline constexpr QStringView MaskOctet = u"%1 = %2";
inline constexpr Text Hosts { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps",
        "主机位数：h = 32 − %1 = %2，每个子网有 2^%2 = %3 个地址，去掉主机位全 0 的网络地址和全 1 的广播地址，"
        "可用主机 2^%2 − 2 = %4 台。") };
inline constexpr Text SubnetAddress { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "第 %1 个子网的网络地址 = 网络号 + (%1 − 1) × 2^%2 = %3 + %4 = %5") };
inline constexpr Text SubnetField { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "，子网位 %1 是 %2 − 1 = %3 的 %4 位二进制") };
inline constexpr Text Broadcast { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "广播地址 = 下一个子网的网络地址 − 1 = %1 − 1 = %2（主机位全为 1）。") };
inline constexpr Text BroadcastAfter { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "广播地址 = 紧接其后的地址 − 1 = %1 − 1 = %2（主机位全为 1）。") };
inline constexpr Text BroadcastAtEnd { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "广播地址 = 网络地址 + 2^%1 − 1 = %2（主机位全为 1）。") };
inline constexpr Text UsableHosts { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "第一个可用地址 = 网络地址 + 1 = %1，最后一个可用地址 = 广播地址 − 1 = %2。") };
inline constexpr Text UsablePointToPoint { "Texts::Steps",
    QT_TRANSLATE_NOOP(
        "Texts::Steps", "/31 的两个地址 %1 和 %2 都可用（点对点链路，RFC 3021），没有网络地址和广播地址。") };
// The other way of counting, in line with the note of the 注! button.
inline constexpr Text AsideNoSubnets { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "旁注：只要 1 个子网时不借位，不涉及子网位全 0 和全 1 的子网。") };
inline constexpr Text AsideStart { "Texts::Steps",
    QT_TRANSLATE_NOOP(
        "Texts::Steps", "旁注（另一种算法）：按 RFC 的规定，子网位全 0 和全 1 的两个子网不可用，子网数要减 2。") };
inline constexpr Text AsideFits { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "借 %1 位时有 2^%1 − 2 = %2 个可用子网，N = %3 仍然够用。") };
inline constexpr Text AsideNeedsMore { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps",
        "借 %1 位时只有 2^%1 − 2 = %2 个可用子网，不够 N = %3 个，要借 %4 位（2^%4 − 2 = %5 ≥ %3），子网掩码为 "
        "/%6。") };
inline constexpr Text AsideImpossible { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps",
        "借 %1 位时只有 2^%1 − 2 = %2 个可用子网，不够 N = %3 个；要借 %4 位（2^%4 − 2 = %5 ≥ %3），"
        "但 %6 类最多借 %7 位，这样划分不了。") };
inline constexpr Text AsideEnd { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "现在的设备基本都支持子网位全 0 和全 1，本程序不减 2（见“注!”按钮）。") };
// Refusals.
inline constexpr Text OctetTooLarge { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps",
        "第 %1 个八位组 %2 大于 255：一个八位组只有 8 位，最大是 11111111 = 255，所以这不是合法的 IP 地址。") };
inline constexpr Text TooManyLimit { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps",
        "%1 类有 %2 位主机位，每个子网至少要留 2 位主机位（2^2 − 2 = 2 台主机；只留 1 位时 2^1 − 2 = 0 台），"
        "所以最多借 %2 − 2 = %3 位，最多 2^%3 = %4 个子网。") };
inline constexpr Text TooManyResult { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "N = %1 > %2，子网数过多，无法划分。") };
// A block of the plan by hosts.
inline constexpr Text HostBitsNeeded { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps",
        "主机位数：需要 %1 台主机，取满足 2^h − 2 ≥ %1 的最小 h：2^%2 − 2 = %3 < %1 ≤ 2^%4 − 2 = %5，所以 h = %4。") };
inline constexpr Text SmallestBlock { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "每块至少留 2 位主机位，最小的块是 /30。") };
inline constexpr Text HostBitsPointToPoint { "Texts::Steps",
    QT_TRANSLATE_NOOP(
        "Texts::Steps", "主机位数：需要 %1 台主机，按点对点链路用 /31：h = 1，2^1 = 2 个地址都可用（RFC 3021）。") };
inline constexpr Text BlockPrefix { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps", "前缀：32 − %1 = /%2，子网掩码逐个八位组写出：%3，即 %4。") };
inline constexpr Text BlockPlace { "Texts::Steps",
    QT_TRANSLATE_NOOP("Texts::Steps",
        "地址块：每块 2^%1 = %2 个地址；%3 距基础网络 %4 的起点 %5 个地址，%6 ÷ %2 = %7，是第 %8 个 /%9 块。") };
} // namespace Steps

namespace MaskConverterWindow {
inline constexpr Text ErrorTitle { "Texts::MaskConverterWindow",
    QT_TRANSLATE_NOOP("Texts::MaskConverterWindow", "错误！") };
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
        "Usage: qingshu [--help | --version | PLAN-FILE] [--language zh_CN|zh_TW|en]\n"
        "       qingshu --vlsm [--p2p31] NETWORK NEED...\n"
        "用法：qingshu [--help | --version | 规划文件] [--language zh_CN|zh_TW|en]\n"
        "      qingshu --vlsm [--p2p31] 网络 需求...\n") };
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
        "  PLAN-FILE  open a plan by hosts (.qsplan) / 打开可变长子网规划文件\n"
        "  --vlsm     plan subnets by hosts and print them as CSV, no window needed\n"
        "             按主机数规划子网并以CSV输出，无需图形界面\n"
        "             NETWORK: a.b.c.d/len or \"a.b.c.d MASK\"; NEED: HOSTS or NAME=HOSTS\n"
        "             网络：a.b.c.d/长度 或 \"a.b.c.d 掩码\"；需求：主机数 或 名称=主机数\n"
        "  --p2p31    with --vlsm: needs of one or two hosts take a /31 (RFC 3021)\n"
        "             与 --vlsm 一起使用：一至两台主机的需求使用 /31\n"
        "\n"
        "--vlsm exits with 0 when planned, 1 when the needs do not fit, 2 for a malformed\n"
        "command line. / --vlsm 规划成功时返回0，放不下时返回1，命令行有误时返回2。\n"
        "\n") };
// The help's last lines: where to read more, as the system has it.
inline constexpr Text HelpSeeManual { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "Started without options, it opens its main window. See man qingshu.\n"
        "不带选项启动时打开主窗口。详见 man qingshu。\n") };
inline constexpr Text HelpSeeStartMenu { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "Started without options, it opens its main window, as 青枢 in the Start menu does.\n"
        "不带选项启动时打开主窗口，与“开始”菜单中的“青枢”相同。\n") };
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
inline constexpr Text OnlyWithVlsm { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine", "qingshu: only with --vlsm / 只能与 --vlsm 一起使用: ") };
inline constexpr Text VlsmNothing { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "qingshu: --vlsm needs a network and at least one need / --vlsm 需要网络和至少一个需求") };
inline constexpr Text VlsmBadNetwork { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine", "qingshu: not a network / 不是有效的网络: ") };
// %1 is the network that holds the address given.
inline constexpr Text VlsmHostBits { "Texts::CommandLine",
    QT_TRANSLATE_NOOP(
        "Texts::CommandLine", "qingshu: host bits set, the network is %1 / 主机位不全为0，网络应为 %1: ") };
inline constexpr Text VlsmBadNeed { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "qingshu: not a need (HOSTS or NAME=HOSTS, 1 to 4294967294 hosts, a name of at most 64 characters) / "
        "不是有效的需求（主机数 或 名称=主机数，1到4294967294台主机，名称最多64个字符）: ") };
// %1 the most needs.
inline constexpr Text VlsmTooMany { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine", "qingshu: more than %1 needs / 需求超过%1个") };
// %1 the base, %2 the need's place (from 1), %3 the need as given, %4 its block's prefix
// length, %5 the addresses of all blocks, %6 the base's, %7 how many are missing.
inline constexpr Text VlsmDoesNotFit { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "qingshu: %1 cannot hold the needs: need %2 (%3) finds no room for its /%4; %5 addresses are needed, "
        "%6 available, %7 missing / 基础网络 %1 放不下全部需求：第%2个需求（%3）分不到 "
        "/%4；共需%5个地址，只有%6个，还缺%7个") };
// Follows VlsmDoesNotFit when a network could hold the needs; %1 its prefix length.
inline constexpr Text VlsmSmallestBase { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine", " (a /%1 would hold them / 至少需要 /%1)") };
// qingshu.com, the Windows console companion, when qingshu.exe beside it cannot be started.
inline constexpr Text CannotStartProgram { "Texts::CommandLine",
    QT_TRANSLATE_NOOP("Texts::CommandLine",
        "qingshu: 无法启动 qingshu.exe，它应与 qingshu.com 在同一文件夹中。/ qingshu.exe, which belongs beside "
        "qingshu.com, could not be started.\n") };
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
