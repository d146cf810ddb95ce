// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every message, title and caption that code (not a form) puts on the screen or into a
// file, grouped by window. Forms keep their own captions in their .ui files.

#include "resources/appinfo.h"

#include <QStringView>

namespace Texts {

// Question boxes carry no title of their own, only the application's.
inline constexpr QStringView ApplicationTitle = u"Tamrell";

// The version as the windows show it, built from the one set in the build.
namespace Version {
inline constexpr QStringView Number = u"" QINGSHU_VERSION;
inline constexpr QStringView MainWindowTitle = u"青枢v" QINGSHU_VERSION;
inline constexpr QStringView MainWindowLabel = u"版本v" QINGSHU_VERSION u"  Build " QINGSHU_BUILD;
inline constexpr QStringView AboutLabel = u"版本 v" QINGSHU_VERSION u"   Build " QINGSHU_BUILD;
} // namespace Version

namespace MainWindow {
inline constexpr QStringView ErrorTitle = u"错误！";
inline constexpr QStringView HintTitle = u"提示";
inline constexpr QStringView SuccessTitle = u"成功";
inline constexpr QStringView NoteTitle = u"本程序此处不减2";

inline constexpr QStringView EnterAddress = u"请输入IP地址";
inline constexpr QStringView ClassDNotSupported = u"D类IP不支持划分子网!";
inline constexpr QStringView ClassENotSupported = u"E类IP不支持划分子网!";
inline constexpr QStringView EnterValidAddress = u"请输入合法IP！";
inline constexpr QStringView AddressInvalid = u"输入的IP不合法！";
inline constexpr QStringView TooManySubnets = u"输入的子网数过多！划分子网后每网段无可用主机，请重新输入子网数！";
inline constexpr QStringView CountAboveZero = u"请输入大于0的子网数！";
inline constexpr QStringView Note
    = u"此处存在减2矛盾：RFC规定子网位全0或全1不可用，即子网数应减2。"
      u"由于IP地址严重不足，所以现在的设备基本都支持子网位全0全1，所以在实际应用中，不必减二";
inline constexpr QStringView NothingToCopy = u"暂无内容可复制！";
inline constexpr QStringView Copied = u"已复制到剪贴板！";
inline constexpr QStringView ListAllQuestion = u"子网掩码等信息已经算出，列出所有子网需要较长时间，是否继续？";
inline constexpr QStringView NothingToSave = u"暂无内容可保存！";
inline constexpr QStringView OpenReportQuestion = u"划分结果已保存到当前目录下\\子网划分结果.txt，是否查看？";
inline constexpr QStringView SaveFailedReadOnly = u"保存失败！当前目录下的子网划分结果.txt是只读文件，不能替换。";
inline constexpr QStringView SaveFailedCannotCreate = u"保存失败！无法在当前目录下创建文件，该目录可能不允许写入。";
inline constexpr QStringView SaveFailedCannotWrite
    = u"保存失败！写入文件时出错，磁盘可能已满；原有的子网划分结果.txt未被改动。";
// %1 is the file's name, 子网划分结果.txt or 子网划分结果.csv.
inline constexpr QStringView SaveFailedDirectoryOfThatName = u"保存失败！当前目录下的%1是一个文件夹，不能用文件替换。";
inline constexpr QStringView SaveFailedNotRegularFile = u"保存失败！当前目录下的%1不是普通文件，不能替换。";
inline constexpr QStringView SaveFailedForeignLink
    = u"保存失败！当前目录下的%1是其他用户建立的链接，为安全起见不沿链接保存。";
inline constexpr QStringView SaveFailedDirectoryGone = u"保存失败！当前目录已不存在（可能已被删除）。";
inline constexpr QStringView ViewerFailed = u"无法启动文本编辑器查看子网划分结果.txt！";
inline constexpr QStringView SaveFailedInPlace
    = u"保存失败！写入文件时出错，磁盘可能已满；子网划分结果.txt可能已不完整。";
// 导出表格 of the subnet list's context menu.
inline constexpr QStringView OpenTableQuestion = u"表格已保存到当前目录下\\子网划分结果.csv，是否查看？";
// A table longer than a spreadsheet's sheet; %1 is its number of rows with the header row.
inline constexpr QStringView OpenLongTableQuestion
    = u"表格已保存到当前目录下\\子网划分结果.csv，共%1行（含标题行）。"
      u"电子表格程序通常只显示前1048576行，即前1048575个子网，其余的不会显示。是否查看？";
inline constexpr QStringView TableFailedReadOnly = u"保存失败！当前目录下的子网划分结果.csv是只读文件，不能替换。";
inline constexpr QStringView TableFailedCannotWrite
    = u"保存失败！写入文件时出错，磁盘可能已满；原有的子网划分结果.csv未被改动。";
inline constexpr QStringView TableFailedInPlace
    = u"保存失败！写入文件时出错，磁盘可能已满；子网划分结果.csv可能已不完整。";
inline constexpr QStringView TableViewerFailed = u"无法启动程序查看子网划分结果.csv！";
} // namespace MainWindow

// Any box that was given more text than it holds; %1 is the number of characters it kept.
namespace Input {
inline constexpr QStringView TooLong = u"输入的内容过长，只保留了前%1个字符！";
} // namespace Input

// The context menu of the subnet list.
namespace SubnetList {
inline constexpr QStringView Copy = u"复制(&C)";
inline constexpr QStringView SelectAll = u"全选(&A)";
inline constexpr QStringView Details = u"子网详情(&D)";
inline constexpr QStringView Find = u"查找(&F)...";
inline constexpr QStringView ExportTable = u"导出表格(&E)";
inline constexpr QStringView PlanByHosts = u"按主机数规划…";
// A line's tooltip: first and last usable host, broadcast.
inline constexpr QStringView LineToolTip = u"%1 – %2，广播 %3";
// The details box: the subnet's place in the list, the mask with its prefix length.
inline constexpr QStringView DetailsNumber = u"第 %1 个，共 %2 个";
inline constexpr QStringView DetailsMask = u"%1 /%2";
// The find dialog's messages.
inline constexpr QStringView FindMessageTitle = u"提示";
inline constexpr QStringView OutsideNetwork = u"%1 不在所划分的网络 %2 之内！";
inline constexpr QStringView NumberOutOfRange = u"子网序号超出范围！请输入 1 到 %1 之间的序号。";
inline constexpr QStringView NotAddressOrNumber = u"请输入IP地址（如 192.168.1.10）或子网序号（如 3）！";
} // namespace SubnetList

// 可变长子网规划, the plan by hosts.
namespace Planner {
inline constexpr QStringView Title = u"可变长子网规划";
// %1 is the plan file's name.
inline constexpr QStringView TitleWithFile = u"%1 - 可变长子网规划";
inline constexpr QStringView ErrorTitle = u"错误！";
inline constexpr QStringView HintTitle = u"提示";
inline constexpr QStringView SuccessTitle = u"成功";

inline constexpr QStringView BaseEmpty = u"请输入基础网络，如 192.168.10.0/24 或 192.168.10.0 255.255.255.0！";
// %1 is the text as typed.
inline constexpr QStringView BaseInvalid
    = u"“%1”不是有效的网络！请输入如 192.168.10.0/24 或 192.168.10.0 255.255.255.0 的网络。";
// %1 is the address with its prefix as typed, %2 the network that holds it.
inline constexpr QStringView BaseHostBits = u"%1 的主机位不全为0，不是网络地址。是否改用它所在的网络 %2？";
inline constexpr QStringView NoNeeds = u"请至少添加一行主机需求！";
// A row of the needs: %1 its number; with its name %2.
inline constexpr QStringView Row = u"第%1行";
inline constexpr QStringView NamedRow = u"第%1行（%2）";
// A line of pasted text: %1 its number.
inline constexpr QStringView PastedLine = u"粘贴内容的第%1行";
// %1 is a row as above; %2 the longest name or note.
inline constexpr QStringView NameTooLong = u"%1的名称过长，最多%2个字符！";
inline constexpr QStringView NameHasControl = u"%1的名称含有制表符、换行符等控制字符！";
inline constexpr QStringView NoteTooLong = u"%1的备注过长，最多%2个字符！";
inline constexpr QStringView NoteHasControl = u"%1的备注含有制表符、换行符等控制字符！";
inline constexpr QStringView HostsMissing = u"%1：请输入需要的主机数！";
// %2 is the text as typed, %3 the most hosts allowed.
inline constexpr QStringView HostsNotWholeNumber = u"%1的主机数“%2”不是整数！请输入1到%3之间的整数。";
inline constexpr QStringView HostsZero = u"%1的主机数为0！请输入1到%2之间的整数。";
inline constexpr QStringView HostsOutOfRange = u"%1的主机数“%2”超出范围！请输入1到%3之间的整数。";
// %2 the hosts asked, %3 the base network, %4 the most hosts it holds.
inline constexpr QStringView HostsTooMany = u"%1需要%2台主机，超过了基础网络 %3 最多能容纳的%4台！";
// %1 the base, %2 the row, %3 its block's prefix length, %4 the block's addresses, %5 the
// addresses of all blocks, %6 the base's, %7 how many are missing.
inline constexpr QStringView DoesNotFit
    = u"基础网络 %1 放不下全部需求：按从大到小的顺序分配时，%2需要的 /%3（%4个地址）已没有空间。"
      u"全部需求共需%5个地址，基础网络只有%6个，还缺%7个地址。";
// Follows DoesNotFit when some network could hold the plan; %1 its prefix length.
inline constexpr QStringView SmallestBase = u"至少需要一个 /%1 的网络。";
// %1 is the most rows.
inline constexpr QStringView TooManyRows = u"主机需求最多%1行！";
inline constexpr QStringView PasteLineShape = u"%1应为“名称<Tab>主机数”或“名称<Tab>主机数<Tab>备注”！";
inline constexpr QStringView NothingToPaste = u"剪贴板中没有可粘贴的文字！";
// %1 is the most characters a paste may have.
inline constexpr QStringView PasteTooLarge = u"剪贴板中的文字过多（最多%1个字符），未粘贴！";
// %1 used addresses, %2 unused, %3 the share used in percent.
inline constexpr QStringView Totals = u"已用地址：%1　未用地址：%2　使用率：%3%";
inline constexpr QStringView NoUnusedSpace = u"（无）";
inline constexpr QStringView NothingToCopy = u"暂无规划结果可复制！";
inline constexpr QStringView Copied = u"已复制到剪贴板！";
inline constexpr QStringView NothingToSave = u"暂无规划结果可保存！";
inline constexpr QStringView CloseUnsaved = u"规划已修改但尚未保存。关闭后所做的修改将丢失，是否仍要关闭？";
inline constexpr QStringView OpenUnsaved = u"规划已修改但尚未保存。打开其他规划后所做的修改将丢失，是否继续？";

// The needs table's columns and context menu.
inline constexpr QStringView NameColumn = u"名称";
inline constexpr QStringView HostsColumn = u"主机数";
inline constexpr QStringView NoteColumn = u"备注";
inline constexpr QStringView AddRow = u"添加行(&A)";
inline constexpr QStringView RemoveRows = u"删除行(&D)";
inline constexpr QStringView MoveUp = u"上移(&U)";
inline constexpr QStringView MoveDown = u"下移(&N)";
inline constexpr QStringView Paste = u"粘贴(&P)";
// The result table's columns and context menu.
inline constexpr QStringView ResultColumns[] = { u"名称", u"需要主机数", u"可用主机数", u"网络地址/前缀", u"子网掩码",
    u"第一个可用地址", u"最后一个可用地址", u"广播地址", u"剩余主机数", u"备注" };
inline constexpr QStringView CopyResult = u"复制结果(&C)";
inline constexpr QStringView SaveReport = u"保存报告(&T)...";
inline constexpr QStringView ExportTable = u"导出表格(&E)...";

// File dialogs: titles, the types offered and the names suggested.
inline constexpr QStringView OpenPlanTitle = u"打开规划";
inline constexpr QStringView SavePlanTitle = u"保存规划";
inline constexpr QStringView SaveReportTitle = u"保存规划报告";
inline constexpr QStringView ExportTableTitle = u"导出表格";
inline constexpr QStringView PlanFilter = u"青枢规划文件 (*.qsplan)";
inline constexpr QStringView ReportFilter = u"文本文件 (*.txt)";
inline constexpr QStringView TableFilter = u"CSV 表格 (*.csv)";
inline constexpr QStringView PlanFileName = u"子网规划.qsplan";
inline constexpr QStringView ReportFileName = u"子网规划.txt";
inline constexpr QStringView TableFileName = u"子网规划.csv";

// After saving; %1 is the file's name.
inline constexpr QStringView OpenReportQuestion = u"规划报告已保存到%1，是否查看？";
inline constexpr QStringView OpenTableQuestion = u"表格已保存到%1，是否查看？";
inline constexpr QStringView ViewerFailed = u"无法启动程序查看%1！";
// Saving failed; %1 is the file's name.
inline constexpr QStringView SaveFailedReadOnly = u"保存失败！%1是只读文件，不能替换。";
inline constexpr QStringView SaveFailedCannotCreate
    = u"保存失败！无法在%1所在的文件夹中创建文件，该文件夹可能不允许写入。";
inline constexpr QStringView SaveFailedCannotWrite = u"保存失败！写入文件时出错，磁盘可能已满；原有的%1未被改动。";
inline constexpr QStringView SaveFailedInPlace = u"保存失败！写入文件时出错，磁盘可能已满；%1可能已不完整。";
inline constexpr QStringView SaveFailedDirectoryOfThatName = u"保存失败！%1是一个文件夹，不能用文件替换。";
inline constexpr QStringView SaveFailedNotRegularFile = u"保存失败！%1不是普通文件，不能替换。";
inline constexpr QStringView SaveFailedForeignLink = u"保存失败！%1是其他用户建立的链接，为安全起见不沿链接保存。";
inline constexpr QStringView SaveFailedDirectoryGone = u"保存失败！%1所在的文件夹已不存在（可能已被删除）。";
// %1 the plan file's bytes, %2 the most a plan file may have.
inline constexpr QStringView PlanTooLarge
    = u"规划过大（%1字节），超过了规划文件的上限%2字节，无法保存！请减少行数或缩短备注。";

// Opening a plan file failed; %1 is the file's name. Each ends with PlanKept.
inline constexpr QStringView PlanKept = u"当前的规划未作改动。";
inline constexpr QStringView OpenFailedCannotOpen = u"无法打开%1！文件可能不存在或没有读取权限。";
inline constexpr QStringView OpenFailedNotRegularFile = u"%1不是普通文件，不能作为规划文件打开！";
// %2 the most bytes.
inline constexpr QStringView OpenFailedTooLarge = u"%1过大，规划文件最大为%2字节，未打开！";
inline constexpr QStringView OpenFailedNotPlanFile = u"%1不是青枢的规划文件！";
// %2 the line.
inline constexpr QStringView OpenFailedCorrupt = u"%1已损坏（第%2行有错误），无法打开！";
inline constexpr QStringView OpenFailedCorruptNoLine = u"%1已损坏，无法打开！";
inline constexpr QStringView OpenFailedTruncated = u"%1不完整（在第%2行意外结束），可能未完整保存，无法打开！";
// %2 the file's format version, %3 this program's.
inline constexpr QStringView OpenFailedNewerVersion
    = u"%1由较新版本的青枢保存（规划文件格式版本%2），本版本只能打开格式版本%3及以前的文件。请更新青枢后再打开。";
// %2 the most rows.
inline constexpr QStringView OpenFailedTooManyRows = u"%1中的主机需求超过%2行，无法打开！";
inline constexpr QStringView OpenFailedBadBase = u"%1中的基础网络不是有效的网络地址，无法打开！";
// %2 the row, %3 the longest name or note, or the most hosts.
inline constexpr QStringView OpenFailedBadName = u"%1中第%2行的名称过长（最多%3个字符）或含有控制字符，无法打开！";
inline constexpr QStringView OpenFailedBadNote = u"%1中第%2行的备注过长（最多%3个字符）或含有控制字符，无法打开！";
inline constexpr QStringView OpenFailedBadHosts = u"%1中第%2行的主机数超出范围（应为1到%3之间的整数），无法打开！";
inline constexpr QStringView OpenFailedMissingHosts = u"%1中第%2行缺少主机数，无法打开！";
inline constexpr QStringView OpenFailedMissingValue = u"%1中缺少基础网络或主机需求，无法打开！";
} // namespace Planner

// The plan by hosts in the copy, the table and the report.
namespace PlanTable {
// The header of the copy and the table, tab- or comma-separated.
inline constexpr QStringView Columns[] = { u"名称", u"需要主机数", u"可用主机数", u"网络地址", u"前缀长度", u"子网掩码",
    u"第一个可用地址", u"最后一个可用地址", u"广播地址", u"剩余主机数", u"备注" };
// The name of a row of free space.
inline constexpr QStringView UnusedName = u"（未使用）";
} // namespace PlanTable

namespace PlanReport {
inline constexpr QStringView Heading = u"可变长子网规划";
inline constexpr QStringView Base = u"基础网络：";
// %1 the base's addresses.
inline constexpr QStringView BaseAddresses = u"（%1个地址）";
inline constexpr QStringView PointToPoint = u"两台主机的需求使用/31（点对点链路）：";
inline constexpr QStringView Yes = u"是";
inline constexpr QStringView No = u"否";
inline constexpr QStringView Subnets = u"子网数：";
inline constexpr QStringView Used = u"已用地址：";
inline constexpr QStringView Unused = u"未用地址：";
inline constexpr QStringView Share = u"使用率：";
inline constexpr QStringView AllSubnets = u"以下是所有子网:";
inline constexpr QStringView UnusedBlocks = u"未使用的地址块:";
inline constexpr QStringView NoUnusedBlocks = u"（无）";
} // namespace PlanReport

namespace MaskConverterWindow {
inline constexpr QStringView ErrorTitle = u"错误！";
inline constexpr QStringView PrefixLengthMissing = u"请输入掩码位数！";
} // namespace MaskConverterWindow

namespace BaseConverterWindow {
inline constexpr QStringView InputErrorTitle = u"输入有误！";
inline constexpr QStringView DecimalTooLong = u"十进制最大支持到999999999，请重新输入!";
inline constexpr QStringView BinaryTooLong = u"二进制最大支持到111011100110101100100111111111，请重新输入!";
// For pasted text, which the key filters do not see.
inline constexpr QStringView DecimalNotNumber = u"十进制只能输入0到999999999之间的整数，请重新输入!";
inline constexpr QStringView BinaryNotDigits = u"二进制只能输入0、1、`和a，请重新输入!";
} // namespace BaseConverterWindow

// The subnet report file, in the order its lines are written.
namespace Report {
inline constexpr QStringView FileName = u"子网划分结果.txt";
inline constexpr QStringView Title = u"青枢v" QINGSHU_VERSION u"  更多作品请访问";
inline constexpr QStringView Is = u"是";
inline constexpr QStringView ClassSuffix = u"类IP地址";
inline constexpr QStringView RequestedCount = u"要划分的子网数为：";
inline constexpr QStringView Mask = u"划分后的子网掩码为：";
inline constexpr QStringView HostsPerSubnet = u"每网段最多主机数为：";
inline constexpr QStringView SubnetBits = u"子网位数：";
inline constexpr QStringView MaxSubnets = u"子网最多：";
inline constexpr QStringView NotMinusTwo = u"（本程序在计算子网时不减2，即启用子网位全0和全1）";
inline constexpr QStringView HostBits = u"主机位数：";
inline constexpr QStringView MaxHosts = u"主机最多：";
inline constexpr QStringView AllSubnets = u"以下是所有子网:";
} // namespace Report

// The subnet table for spreadsheets.
namespace Table {
inline constexpr QStringView FileName = u"子网划分结果.csv";
inline constexpr QStringView HeaderRow = u"序号,网络地址,第一个可用地址,最后一个可用地址,广播地址,子网掩码";
} // namespace Table

// The update check's messages, shown only when the check runs on demand.
namespace Update {
inline constexpr QStringView Title = u"提示！";
inline constexpr QStringView NoNetwork = u"没有检测到网络！";
inline constexpr QStringView NoNewVersion = u"暂无新版本！";
// 检查更新 in a build without the update check.
inline constexpr QStringView CheckOff = u"此版本未启用更新检查，请通过系统的软件包管理器获取新版本。";
} // namespace Update

// The command line's answers, on standard output (help, version) and standard error.
namespace CommandLine {
inline constexpr QStringView Usage = u"Usage: qingshu [--help | --version | PLAN-FILE]\n"
                                     u"       qingshu --vlsm [--p2p31] NETWORK NEED...\n"
                                     u"用法：qingshu [--help | --version | 规划文件]\n"
                                     u"      qingshu --vlsm [--p2p31] 网络 需求...\n";
inline constexpr QStringView Help
    = u"\n"
      u"Plans classful IPv4 subnets, in a window with a Chinese interface.\n"
      u"主类IPv4子网划分工具（图形界面）。\n"
      u"\n"
      u"  --help     print this help and exit / 显示本帮助并退出\n"
      u"  --version  print the version and exit / 显示版本并退出\n"
      u"  PLAN-FILE  open a plan by hosts (.qsplan) / 打开可变长子网规划文件\n"
      u"  --vlsm     plan subnets by hosts and print them as CSV, no window needed\n"
      u"             按主机数规划子网并以CSV输出，无需图形界面\n"
      u"             NETWORK: a.b.c.d/len or \"a.b.c.d MASK\"; NEED: HOSTS or NAME=HOSTS\n"
      u"             网络：a.b.c.d/长度 或 \"a.b.c.d 掩码\"；需求：主机数 或 名称=主机数\n"
      u"  --p2p31    with --vlsm: needs of one or two hosts take a /31 (RFC 3021)\n"
      u"             与 --vlsm 一起使用：一至两台主机的需求使用 /31\n"
      u"\n"
      u"--vlsm exits with 0 when planned, 1 when the needs do not fit, 2 for a malformed\n"
      u"command line. / --vlsm 规划成功时返回0，放不下时返回1，命令行有误时返回2。\n"
      u"\n"
      u"Started without options, it opens its main window. See man qingshu.\n"
      u"不带选项启动时打开主窗口。详见 man qingshu。\n";
inline constexpr QStringView Version = u"qingshu (青枢) " QINGSHU_VERSION u" Build " QINGSHU_BUILD u"\n"
                                       u"License GPL-3.0-or-later: GNU GPL version 3 or later "
                                       u"<https://gnu.org/licenses/gpl.html>.\n";
// Followed by the option or argument as given, then a line end and Usage.
inline constexpr QStringView UnknownOption = u"qingshu: unknown option / 未知选项: ";
inline constexpr QStringView UnexpectedArgument = u"qingshu: unexpected argument / 多余的参数: ";
inline constexpr QStringView OnlyWithVlsm = u"qingshu: only with --vlsm / 只能与 --vlsm 一起使用: ";
inline constexpr QStringView VlsmNothing
    = u"qingshu: --vlsm needs a network and at least one need / --vlsm 需要网络和至少一个需求";
inline constexpr QStringView VlsmBadNetwork = u"qingshu: not a network / 不是有效的网络: ";
// %1 is the network that holds the address given.
inline constexpr QStringView VlsmHostBits = u"qingshu: host bits set, the network is %1 / 主机位不全为0，网络应为 %1: ";
inline constexpr QStringView VlsmBadNeed
    = u"qingshu: not a need (HOSTS or NAME=HOSTS, 1 to 4294967294 hosts, a name of at most 64 characters) / "
      u"不是有效的需求（主机数 或 名称=主机数，1到4294967294台主机，名称最多64个字符）: ";
// %1 the most needs.
inline constexpr QStringView VlsmTooMany = u"qingshu: more than %1 needs / 需求超过%1个";
// %1 the base, %2 the need's place (from 1), %3 the need as given, %4 its block's prefix
// length, %5 the addresses of all blocks, %6 the base's, %7 how many are missing.
inline constexpr QStringView VlsmDoesNotFit
    = u"qingshu: %1 cannot hold the needs: need %2 (%3) finds no room for its /%4; %5 addresses are needed, "
      u"%6 available, %7 missing / 基础网络 %1 放不下全部需求：第%2个需求（%3）分不到 "
      u"/%4；共需%5个地址，只有%6个，还缺%7个";
// Follows VlsmDoesNotFit when a network could hold the needs; %1 its prefix length.
inline constexpr QStringView VlsmSmallestBase = u" (a /%1 would hold them / 至少需要 /%1)";
inline constexpr QStringView NoDisplay
    = u"qingshu: 青枢需要图形桌面，但无法打开显示器。/ qingshu needs a graphical desktop, but no display could be "
      u"opened.\n";
} // namespace CommandLine

// The maker's details, on the main window and in the About box.
namespace Maker {
// %1 is the maker's name.
inline constexpr QStringView Credit = u"青枢v" QINGSHU_VERSION u"  %1 出品";
inline constexpr QStringView RightsNotice = u"版权所有 © 2013 %1";
inline constexpr QStringView EmailLabel = u"邮箱：";
inline constexpr QStringView SiteLabel = u"网站：";
inline constexpr QStringView VisitTooltip = u"点此访问";
} // namespace Maker

} // namespace Texts
