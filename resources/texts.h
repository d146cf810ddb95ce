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
// 计算过程 before any calculation.
inline constexpr QStringView NothingToExplain = u"请先计算，再查看计算过程！";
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
inline constexpr QStringView Steps = u"计算过程(&S)";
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

// 计算过程: the bits and the steps behind a result. Numbers are filled in for %1, %2, ...
namespace Steps {
// Window titles: a plan ("192.168.1.0，4 个子网"), one of its subnets, a refused input (the
// address as typed), a block of the plan by hosts.
inline constexpr QStringView PlanSubject = u"%1，%2 个子网";
inline constexpr QStringView TitlePlan = u"计算过程 — %1";
inline constexpr QStringView TitleSubnet = u"计算过程 — 第 %1 个子网（%2）";
inline constexpr QStringView TitleRefused = u"计算过程 — %1（无法划分）";
inline constexpr QStringView TitleHostBlock = u"计算过程 — %1";
inline constexpr QStringView HostBlockSubject = u"%1 台主机，%2";
inline constexpr QStringView NamedHostBlockSubject = u"%1：%2 台主机，%3";

// The bits: a legend, how the 32 bits divide, and each address with its marks below it.
inline constexpr QStringView BitsHeading = u"二进制位";
inline constexpr QStringView LegendStart = u"每行二进制下面一行标出各位的作用：";
inline constexpr QStringView LegendItem = u"%1 为%2";
inline constexpr QStringView ListSeparator = u"，";
inline constexpr QStringView SentenceEnd = u"。";
inline constexpr QStringView NetworkMark = u"N";
inline constexpr QStringView SubnetMark = u"S";
inline constexpr QStringView HostMark = u"H";
inline constexpr QStringView NetworkBits = u"网络位";
inline constexpr QStringView SubnetBits = u"子网位";
inline constexpr QStringView HostBits = u"主机位";
inline constexpr QStringView Division = u"前 %1 位是网络位，接着 %2 位是子网位，最后 %3 位是主机位。";
inline constexpr QStringView DivisionWithoutSubnet = u"前 %1 位是网络位，没有子网位，最后 %2 位是主机位。";
inline constexpr QStringView RowClassNetwork = u"网络号 %1：";
inline constexpr QStringView RowBaseNetwork = u"基础网络 %1：";
inline constexpr QStringView RowMask = u"子网掩码 %1：";
inline constexpr QStringView RowSubnetNetwork = u"子网的网络地址 %1：";
inline constexpr QStringView RowBroadcast = u"广播地址 %1：";
inline constexpr QStringView RowFirstHost = u"第一个可用地址 %1：";
inline constexpr QStringView RowLastHost = u"最后一个可用地址 %1：";

// The steps, one line each.
inline constexpr QStringView StepsHeading = u"计算步骤";
inline constexpr QStringView StepNumber = u"%1. ";
// A number and another form of it: an octet typed with leading zeros, an offset as an address.
inline constexpr QStringView Namely = u"%1（即 %2）";
inline constexpr QStringView Class = u"判断类别：第一个八位组 %1 的二进制是 %2，以 %3 开头，在 %4～%5 之间，是 %6 类地址。";
inline constexpr QStringView ClassMask = u"%1 类的默认子网掩码是 %2（/%3），即 %3 位网络位、%4 位主机位。";
inline constexpr QStringView ClassD = u"D 类地址用于组播，不分网络位和主机位，不能划分子网。";
inline constexpr QStringView ClassE = u"E 类地址留作实验用，不分网络位和主机位，不能划分子网。";
inline constexpr QStringView ClassNetwork = u"网络号：%1 类取前 %2 个八位组作网络号，得 %3。";
inline constexpr QStringView TypedHostPart = u"键入的 %1 中，%2 属于主机部分，划分子网时按 0 计。";
inline constexpr QStringView SubnetBitsOne
    = u"子网位数：要划分 N = 1 个子网，2^0 = 1 ≥ 1，所以 n = 0，不借位，这个子网就是原网络。";
inline constexpr QStringView SubnetBitsNeeded
    = u"子网位数：要划分 N = %1 个子网，取满足 2^n ≥ N 的最小 n：2^%2 = %3 < %1 ≤ 2^%4 = %5，所以 n = %4。";
inline constexpr QStringView SubnetBitsBorrowed = u"借 %1 位主机位作子网位，得 2^%1 = %2 个子网。";
inline constexpr QStringView Mask = u"新的子网掩码：前缀 /%1 + %2 = /%3，逐个八位组写出：%4，即 %5。";
inline constexpr QStringView MaskOctet = u"%1 = %2";
inline constexpr QStringView Hosts
    = u"主机位数：h = 32 − %1 = %2，每个子网有 2^%2 = %3 个地址，去掉主机位全 0 的网络地址和全 1 的广播地址，"
      u"可用主机 2^%2 − 2 = %4 台。";
inline constexpr QStringView SubnetAddress = u"第 %1 个子网的网络地址 = 网络号 + (%1 − 1) × 2^%2 = %3 + %4 = %5";
inline constexpr QStringView SubnetField = u"，子网位 %1 是 %2 − 1 = %3 的 %4 位二进制";
inline constexpr QStringView Broadcast = u"广播地址 = 下一个子网的网络地址 − 1 = %1 − 1 = %2（主机位全为 1）。";
inline constexpr QStringView BroadcastAfter = u"广播地址 = 紧接其后的地址 − 1 = %1 − 1 = %2（主机位全为 1）。";
inline constexpr QStringView BroadcastAtEnd = u"广播地址 = 网络地址 + 2^%1 − 1 = %2（主机位全为 1）。";
inline constexpr QStringView UsableHosts
    = u"第一个可用地址 = 网络地址 + 1 = %1，最后一个可用地址 = 广播地址 − 1 = %2。";
inline constexpr QStringView UsablePointToPoint
    = u"/31 的两个地址 %1 和 %2 都可用（点对点链路，RFC 3021），没有网络地址和广播地址。";
// The other way of counting, in line with the note of the 注! button.
inline constexpr QStringView AsideNoSubnets = u"旁注：只要 1 个子网时不借位，不涉及子网位全 0 和全 1 的子网。";
inline constexpr QStringView AsideStart
    = u"旁注（另一种算法）：按 RFC 的规定，子网位全 0 和全 1 的两个子网不可用，子网数要减 2。";
inline constexpr QStringView AsideFits = u"借 %1 位时有 2^%1 − 2 = %2 个可用子网，N = %3 仍然够用。";
inline constexpr QStringView AsideNeedsMore
    = u"借 %1 位时只有 2^%1 − 2 = %2 个可用子网，不够 N = %3 个，要借 %4 位（2^%4 − 2 = %5 ≥ %3），子网掩码为 /%6。";
inline constexpr QStringView AsideImpossible
    = u"借 %1 位时只有 2^%1 − 2 = %2 个可用子网，不够 N = %3 个；要借 %4 位（2^%4 − 2 = %5 ≥ %3），"
      u"但 %6 类最多借 %7 位，这样划分不了。";
inline constexpr QStringView AsideEnd = u"现在的设备基本都支持子网位全 0 和全 1，本程序不减 2（见“注!”按钮）。";
// Refusals.
inline constexpr QStringView OctetTooLarge
    = u"第 %1 个八位组 %2 大于 255：一个八位组只有 8 位，最大是 11111111 = 255，所以这不是合法的 IP 地址。";
inline constexpr QStringView TooManyLimit
    = u"%1 类有 %2 位主机位，每个子网至少要留 2 位主机位（2^2 − 2 = 2 台主机；只留 1 位时 2^1 − 2 = 0 台），"
      u"所以最多借 %2 − 2 = %3 位，最多 2^%3 = %4 个子网。";
inline constexpr QStringView TooManyResult = u"N = %1 > %2，子网数过多，无法划分。";
// A block of the plan by hosts.
inline constexpr QStringView HostBitsNeeded
    = u"主机位数：需要 %1 台主机，取满足 2^h − 2 ≥ %1 的最小 h：2^%2 − 2 = %3 < %1 ≤ 2^%4 − 2 = %5，所以 h = %4。";
inline constexpr QStringView SmallestBlock = u"每块至少留 2 位主机位，最小的块是 /30。";
inline constexpr QStringView HostBitsPointToPoint
    = u"主机位数：需要 %1 台主机，按点对点链路用 /31：h = 1，2^1 = 2 个地址都可用（RFC 3021）。";
inline constexpr QStringView BlockPrefix = u"前缀：32 − %1 = /%2，子网掩码逐个八位组写出：%3，即 %4。";
inline constexpr QStringView BlockPlace
    = u"地址块：每块 2^%1 = %2 个地址；%3 距基础网络 %4 的起点 %5 个地址，%6 ÷ %2 = %7，是第 %8 个 /%9 块。";
} // namespace Steps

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
inline constexpr QStringView Usage = u"Usage: qingshu [--help | --version]\n"
                                     u"用法：qingshu [--help | --version]\n";
inline constexpr QStringView Help
    = u"\n"
      u"Plans classful IPv4 subnets, in a window with a Chinese interface.\n"
      u"主类IPv4子网划分工具（图形界面）。\n"
      u"\n"
      u"  --help     print this help and exit / 显示本帮助并退出\n"
      u"  --version  print the version and exit / 显示版本并退出\n"
      u"\n"
      u"Started without options, it opens its main window. See man qingshu.\n"
      u"不带选项启动时打开主窗口。详见 man qingshu。\n";
inline constexpr QStringView Version = u"qingshu (青枢) " QINGSHU_VERSION u" Build " QINGSHU_BUILD u"\n"
                                       u"License GPL-3.0-or-later: GNU GPL version 3 or later "
                                       u"<https://gnu.org/licenses/gpl.html>.\n";
// Followed by the option or argument as given, then a line end and Usage.
inline constexpr QStringView UnknownOption = u"qingshu: unknown option / 未知选项: ";
inline constexpr QStringView UnexpectedArgument = u"qingshu: unexpected argument / 多余的参数: ";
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
