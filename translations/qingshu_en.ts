<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Form1</name>
    <message>
        <source>青枢</source>
        <translation>Qingshu</translation>
    </message>
    <message>
        <source>子网掩码转换器</source>
        <translation>Mask converter</translation>
    </message>
    <message>
        <source>二进制·十进制转换器</source>
        <translation>Binary/decimal</translation>
    </message>
    <message>
        <source>输入IP以及子网个数</source>
        <translation>IP address and subnets</translation>
    </message>
    <message>
        <source>第一段</source>
        <translation>First octet</translation>
    </message>
    <message>
        <source>第二段</source>
        <translation>Second octet</translation>
    </message>
    <message>
        <source>第三段</source>
        <translation>Third octet</translation>
    </message>
    <message>
        <source>第四段</source>
        <translation>Fourth octet</translation>
    </message>
    <message>
        <source>要划分的子网数为：</source>
        <translation>Subnets wanted:</translation>
    </message>
    <message>
        <source>子网数</source>
        <translation>Number of subnets</translation>
    </message>
    <message>
        <source>←请输入！</source>
        <translation>←Enter it!</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>划分后的子网掩码</source>
        <translation>Subnet mask after division</translation>
    </message>
    <message>
        <source>网络地址</source>
        <translation>Network address</translation>
    </message>
    <message>
        <source>是</source>
        <translation>is</translation>
    </message>
    <message>
        <source>地址类别</source>
        <translation>Address class</translation>
    </message>
    <message>
        <source>类IP地址</source>
        <translation>class</translation>
    </message>
    <message>
        <source>划分后的子网掩码为：</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>每网段最多主机数为：</source>
        <translation>Hosts per subnet:</translation>
    </message>
    <message>
        <source>每网段最多主机数</source>
        <translation>Hosts per subnet</translation>
    </message>
    <message>
        <source>以下是所有子网</source>
        <translation>All subnets</translation>
    </message>
    <message>
        <source>子网列表</source>
        <translation>Subnet list</translation>
    </message>
    <message>
        <source>划分后的子网信息：</source>
        <translation>Subnet figures:</translation>
    </message>
    <message>
        <source>子网位数：</source>
        <translation>Subnet bits</translation>
    </message>
    <message>
        <source>子网位数</source>
        <translation>Subnet bits</translation>
    </message>
    <message>
        <source>子网最多：</source>
        <translation>Subnets</translation>
    </message>
    <message>
        <source>子网最多</source>
        <translation>Most subnets</translation>
    </message>
    <message>
        <source>注!</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>主机位数：</source>
        <translation>Host bits</translation>
    </message>
    <message>
        <source>主机位数</source>
        <translation>Host bits</translation>
    </message>
    <message>
        <source>主机最多：</source>
        <translation>Hosts</translation>
    </message>
    <message>
        <source>主机最多</source>
        <translation>Most hosts</translation>
    </message>
    <message>
        <source>复制结果</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>保存结果</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关  于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>子网掩码转换器</source>
        <translation>Subnet mask converter</translation>
    </message>
    <message>
        <source>十进制掩码第一段</source>
        <translation>Decimal mask, first octet</translation>
    </message>
    <message>
        <source>十进制掩码第二段</source>
        <translation>Decimal mask, second octet</translation>
    </message>
    <message>
        <source>十进制掩码第三段</source>
        <translation>Decimal mask, third octet</translation>
    </message>
    <message>
        <source>十进制掩码第四段</source>
        <translation>Decimal mask, fourth octet</translation>
    </message>
    <message>
        <source>二进制掩码第一段</source>
        <translation>Binary mask, first octet</translation>
    </message>
    <message>
        <source>二进制掩码第二段</source>
        <translation>Binary mask, second octet</translation>
    </message>
    <message>
        <source>二进制掩码第三段</source>
        <translation>Binary mask, third octet</translation>
    </message>
    <message>
        <source>二进制掩码第四段</source>
        <translation>Binary mask, fourth octet</translation>
    </message>
    <message>
        <source>掩码1的位数</source>
        <translation>Prefix length</translation>
    </message>
    <message>
        <source>您输入下列3行的任意一行，即可计算出另外两行</source>
        <translation>Fill in any one of the 3 rows to get the other two</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>十进制子网掩码：</source>
        <translation>Decimal mask:</translation>
    </message>
    <message>
        <source>二进制子网掩码：</source>
        <translation>Mask in bits:</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>十进制掩码第一段结果</source>
        <translation>Decimal mask, first octet, result</translation>
    </message>
    <message>
        <source>十进制掩码第二段结果</source>
        <translation>Decimal mask, second octet, result</translation>
    </message>
    <message>
        <source>十进制掩码第三段结果</source>
        <translation>Decimal mask, third octet, result</translation>
    </message>
    <message>
        <source>十进制掩码第四段结果</source>
        <translation>Decimal mask, fourth octet, result</translation>
    </message>
    <message>
        <source>二进制掩码第一段结果</source>
        <translation>Binary mask, first octet, result</translation>
    </message>
    <message>
        <source>二进制掩码第二段结果</source>
        <translation>Binary mask, second octet, result</translation>
    </message>
    <message>
        <source>二进制掩码第三段结果</source>
        <translation>Binary mask, third octet, result</translation>
    </message>
    <message>
        <source>二进制掩码第四段结果</source>
        <translation>Binary mask, fourth octet, result</translation>
    </message>
    <message>
        <source>掩码1的位数结果</source>
        <translation>Prefix length, result</translation>
    </message>
    <message>
        <source>子网掩码1的位数：</source>
        <translation>Number of 1 bits:</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>二进制&amp;十进制转换器</source>
        <translation>Binary &amp; decimal converter</translation>
    </message>
    <message>
        <source>十进制数</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>二进制数</source>
        <translation>Binary number</translation>
    </message>
    <message>
        <source>请输入任意一种进制，将会转换成另一种进制</source>
        <translation>Enter a number in one base to get the other</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>十进制：</source>
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>二进制：</source>
        <translation>Binary:</translation>
    </message>
    <message>
        <source>十进制数结果</source>
        <translation>Decimal number, result</translation>
    </message>
    <message>
        <source>二进制数结果</source>
        <translation>Binary number, result</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>检查新版本</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>检查到新版本，是否立刻下载？</source>
        <translation>A new version is out. Get it?</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Get it</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <source>计算过程</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>复制全部(&amp;C)</source>
        <translation>&amp;Copy all</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SubnetDetailsDialog</name>
    <message>
        <source>子网详情</source>
        <translation>Subnet details</translation>
    </message>
    <message>
        <source>子网序号：</source>
        <translation>Subnet:</translation>
    </message>
    <message>
        <source>子网序号</source>
        <translation>Subnet number</translation>
    </message>
    <message>
        <source>网络地址：</source>
        <translation>Network:</translation>
    </message>
    <message>
        <source>网络地址</source>
        <translation>Network address</translation>
    </message>
    <message>
        <source>第一个可用地址：</source>
        <translation>First usable:</translation>
    </message>
    <message>
        <source>第一个可用地址</source>
        <translation>First usable address</translation>
    </message>
    <message>
        <source>最后一个可用地址：</source>
        <translation>Last usable:</translation>
    </message>
    <message>
        <source>最后一个可用地址</source>
        <translation>Last usable address</translation>
    </message>
    <message>
        <source>广播地址：</source>
        <translation>Broadcast:</translation>
    </message>
    <message>
        <source>广播地址</source>
        <translation>Broadcast address</translation>
    </message>
    <message>
        <source>子网掩码：</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>反掩码：</source>
        <translation>Wildcard mask:</translation>
    </message>
    <message>
        <source>反掩码</source>
        <translation>Wildcard mask</translation>
    </message>
    <message>
        <source>可用主机数：</source>
        <translation>Usable hosts:</translation>
    </message>
    <message>
        <source>可用主机数</source>
        <translation>Usable hosts</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>计算过程(&amp;S)</source>
        <translation>&amp;Steps</translation>
    </message>
</context>
<context>
    <name>SubnetFindDialog</name>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>IP地址或子网序号(&amp;N)：</source>
        <translation>IP address or subnet &amp;number:</translation>
    </message>
    <message>
        <source>如 192.168.1.10 或 3</source>
        <translation>such as 192.168.1.10 or 3</translation>
    </message>
    <message>
        <source>IP地址或子网序号</source>
        <translation>IP address or subnet number</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Tamrell</source>
        <translation>Tamrell</translation>
    </message>
</context>
<context>
    <name>Texts::BaseConverterWindow</name>
    <message>
        <source>输入有误！</source>
        <translation>Invalid input!</translation>
    </message>
    <message>
        <source>十进制最大支持到999999999，请重新输入!</source>
        <translation>Decimal numbers go up to 999999999 only. Please enter another one!</translation>
    </message>
    <message>
        <source>二进制最大支持到111011100110101100100111111111，请重新输入!</source>
        <translation>Binary numbers go up to 111011100110101100100111111111 only. Please enter another one!</translation>
    </message>
    <message>
        <source>十进制只能输入0到999999999之间的整数，请重新输入!</source>
        <translation>Decimal takes whole numbers from 0 to 999999999 only. Please enter another one!</translation>
    </message>
    <message>
        <source>二进制只能输入0、1、`和a，请重新输入!</source>
        <extracomment>The box takes the characters 0, 1, ` and a, as the classic program did.</extracomment>
        <translation>Binary takes 0, 1, ` and a only. Please enter another one!</translation>
    </message>
</context>
<context>
    <name>Texts::CommandLine</name>
    <message>
        <source>qingshu (青枢) %1 Build %2
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
</source>
        <extracomment>%1 is the version, %2 the build.</extracomment>
        <translation>qingshu (Qingshu) %1 Build %2
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
</translation>
    </message>
    <message>
        <source>qingshu: unknown option / 未知选项: </source>
        <translation>qingshu: unknown option: </translation>
    </message>
    <message>
        <source>qingshu: unexpected argument / 多余的参数: </source>
        <translation>qingshu: unexpected argument: </translation>
    </message>
    <message>
        <source>qingshu: unknown language / 未知的语言: </source>
        <extracomment>Followed by the language asked for with --language.</extracomment>
        <translation>qingshu: unknown language: </translation>
    </message>
    <message>
        <source>qingshu: no language given / 缺少语言: </source>
        <extracomment>Followed by --language, given without a language.</extracomment>
        <translation>qingshu: no language given: </translation>
    </message>
    <message>
        <source>qingshu: 青枢需要图形桌面，但无法打开显示器。/ qingshu needs a graphical desktop, but no display could be opened.
</source>
        <translation>qingshu: Qingshu needs a graphical desktop, but no display could be opened.
</translation>
    </message>
    <message>
        <source>Usage: qingshu [--help | --version | PLAN-FILE] [--language zh_CN|zh_TW|en]
       qingshu --vlsm [--p2p31] NETWORK NEED...
用法：qingshu [--help | --version | 规划文件] [--language zh_CN|zh_TW|en]
      qingshu --vlsm [--p2p31] 网络 需求...
</source>
        <extracomment>The options and the language names stay as they are; each line ends with a line break.</extracomment>
        <translation>Usage: qingshu [--help | --version | PLAN-FILE] [--language zh_CN|zh_TW|en]
       qingshu --vlsm [--p2p31] NETWORK NEED...
</translation>
    </message>
    <message>
        <source>qingshu: only with --vlsm / 只能与 --vlsm 一起使用: </source>
        <translation>qingshu: only with --vlsm: </translation>
    </message>
    <message>
        <source>qingshu: --vlsm needs a network and at least one need / --vlsm 需要网络和至少一个需求</source>
        <translation>qingshu: --vlsm needs a network and at least one need</translation>
    </message>
    <message>
        <source>qingshu: not a network / 不是有效的网络: </source>
        <translation>qingshu: not a network: </translation>
    </message>
    <message>
        <source>qingshu: host bits set, the network is %1 / 主机位不全为0，网络应为 %1: </source>
        <translation>qingshu: host bits set, the network is %1: </translation>
    </message>
    <message>
        <source>qingshu: not a need (HOSTS or NAME=HOSTS, 1 to 4294967294 hosts, a name of at most 64 characters) / 不是有效的需求（主机数 或 名称=主机数，1到4294967294台主机，名称最多64个字符）: </source>
        <translation>qingshu: not a need (HOSTS or NAME=HOSTS, 1 to 4294967294 hosts, a name of at most 64 characters): </translation>
    </message>
    <message>
        <source>qingshu: more than %1 needs / 需求超过%1个</source>
        <translation>qingshu: more than %1 needs</translation>
    </message>
    <message>
        <source>qingshu: %1 cannot hold the needs: need %2 (%3) finds no room for its /%4; %5 addresses are needed, %6 available, %7 missing / 基础网络 %1 放不下全部需求：第%2个需求（%3）分不到 /%4；共需%5个地址，只有%6个，还缺%7个</source>
        <translation>qingshu: %1 cannot hold the needs: need %2 (%3) finds no room for its /%4; %5 addresses are needed, %6 available, %7 missing</translation>
    </message>
    <message>
        <source> (a /%1 would hold them / 至少需要 /%1)</source>
        <translation> (a /%1 would hold them)</translation>
    </message>
    <message>
        <source>
Plans classful IPv4 subnets, in a window in Chinese or English.
主类IPv4子网划分工具（图形界面）。

  --help     print this help and exit / 显示本帮助并退出
  --version  print the version and exit / 显示版本并退出
  --language zh_CN|zh_TW|en
             the interface&apos;s language for this run / 本次运行的界面语言
  PLAN-FILE  open a plan by hosts (.qsplan) / 打开可变长子网规划文件
  --vlsm     plan subnets by hosts and print them as CSV, no window needed
             按主机数规划子网并以CSV输出，无需图形界面
             NETWORK: a.b.c.d/len or &quot;a.b.c.d MASK&quot;; NEED: HOSTS or NAME=HOSTS
             网络：a.b.c.d/长度 或 &quot;a.b.c.d 掩码&quot;；需求：主机数 或 名称=主机数
  --p2p31    with --vlsm: needs of one or two hosts take a /31 (RFC 3021)
             与 --vlsm 一起使用：一至两台主机的需求使用 /31

--vlsm exits with 0 when planned, 1 when the needs do not fit, 2 for a malformed
command line. / --vlsm 规划成功时返回0，放不下时返回1，命令行有误时返回2。

</source>
        <extracomment>Printed after the usage lines by --help.</extracomment>
        <translation>
Plans classful IPv4 subnets, in a window in Chinese or English.

  --help     print this help and exit
  --version  print the version and exit
  --language zh_CN|zh_TW|en
             the interface&apos;s language for this run
  PLAN-FILE  open a plan by hosts (.qsplan)
  --vlsm     plan subnets by hosts and print them as CSV, no window needed
             NETWORK: a.b.c.d/len or &quot;a.b.c.d MASK&quot;; NEED: HOSTS or NAME=HOSTS
  --p2p31    with --vlsm: needs of one or two hosts take a /31 (RFC 3021)

--vlsm exits with 0 when planned, 1 when the needs do not fit, 2 for a malformed
command line.

</translation>
    </message>
    <message>
        <source>Started without options, it opens its main window. See man qingshu.
不带选项启动时打开主窗口。详见 man qingshu。
</source>
        <translation>Started without options, it opens its main window. See man qingshu.
</translation>
    </message>
    <message>
        <source>Started without options, it opens its main window, as 青枢 in the Start menu does.
不带选项启动时打开主窗口，与“开始”菜单中的“青枢”相同。
</source>
        <translation>Started without options, it opens its main window, as Qingshu in the Start menu does.
</translation>
    </message>
    <message>
        <source>qingshu: 无法启动 qingshu.exe，它应与 qingshu.com 在同一文件夹中。/ qingshu.exe, which belongs beside qingshu.com, could not be started.
</source>
        <translation>qingshu: qingshu.exe, which belongs beside qingshu.com, could not be started.
</translation>
    </message>
</context>
<context>
    <name>Texts::Input</name>
    <message>
        <source>输入的内容过长，只保留了前%1个字符！</source>
        <extracomment>%1 is the number of characters the box kept.</extracomment>
        <translation>The text is too long; only its first %1 characters were kept!</translation>
    </message>
    <message>
        <source>内存不足，无法粘贴！</source>
        <translation>Not enough memory to paste!</translation>
    </message>
</context>
<context>
    <name>Texts::MainWindow</name>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>本程序此处不减2</source>
        <extracomment>The title of the note on not subtracting 2 from the number of subnets.</extracomment>
        <translation>No subtracting 2 here</translation>
    </message>
    <message>
        <source>请输入IP地址</source>
        <translation>Please enter an IP address</translation>
    </message>
    <message>
        <source>D类IP不支持划分子网!</source>
        <translation>Class D addresses cannot be divided into subnets!</translation>
    </message>
    <message>
        <source>E类IP不支持划分子网!</source>
        <translation>Class E addresses cannot be divided into subnets!</translation>
    </message>
    <message>
        <source>请输入合法IP！</source>
        <translation>Please enter a valid IP address!</translation>
    </message>
    <message>
        <source>输入的IP不合法！</source>
        <translation>The IP address is not valid!</translation>
    </message>
    <message>
        <source>输入的子网数过多！划分子网后每网段无可用主机，请重新输入子网数！</source>
        <translation>Too many subnets! Divided that far, no subnet would have a usable host. Please enter a smaller number!</translation>
    </message>
    <message>
        <source>请输入大于0的子网数！</source>
        <translation>Please enter a number of subnets greater than 0!</translation>
    </message>
    <message>
        <source>此处存在减2矛盾：RFC规定子网位全0或全1不可用，即子网数应减2。由于IP地址严重不足，所以现在的设备基本都支持子网位全0全1，所以在实际应用中，不必减二</source>
        <translation>About subtracting 2: the RFCs once ruled out the subnets whose subnet bits are all 0 or all 1, which leaves 2 subnets fewer. As IP addresses are scarce, nearly all equipment today uses those subnets too, so in practice there is no need to subtract 2</translation>
    </message>
    <message>
        <source>暂无内容可复制！</source>
        <translation>Nothing to copy yet!</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>Copied to the clipboard!</translation>
    </message>
    <message>
        <source>子网掩码等信息已经算出，列出所有子网需要较长时间，是否继续？</source>
        <translation>The subnet mask and the other figures are ready. Listing every subnet takes a while. Go on?</translation>
    </message>
    <message>
        <source>暂无内容可保存！</source>
        <translation>Nothing to save yet!</translation>
    </message>
    <message>
        <source>划分结果已保存到当前目录下\%1，是否查看？</source>
        <extracomment>%1 is the report&apos;s file name.</extracomment>
        <translation>The result was saved as %1 in the current folder. Open it?</translation>
    </message>
    <message>
        <source>表格已保存到当前目录下\%1，是否查看？</source>
        <extracomment>%1 is the table&apos;s file name.</extracomment>
        <translation>The table was saved as %1 in the current folder. Open it?</translation>
    </message>
    <message>
        <source>表格已保存到当前目录下\%1，共%2行（含标题行）。电子表格程序通常只显示前1048576行，即前1048575个子网，其余的不会显示。是否查看？</source>
        <extracomment>%1 is the table&apos;s file name, %2 its number of rows with the header row (more than 1048576).</extracomment>
        <translation>The table was saved as %1 in the current folder: %2 rows with the header row. Spreadsheets usually show only the first 1048576 rows, that is the first 1048575 subnets, and leave out the rest. Open it?</translation>
    </message>
    <message>
        <source>保存失败！当前目录下的%1是只读文件，不能替换。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Saving failed! %1 in the current folder is read-only and cannot be replaced.</translation>
    </message>
    <message>
        <source>保存失败！无法在当前目录下创建文件，该目录可能不允许写入。</source>
        <translation>Saving failed! No file can be made in the current folder; it may not allow writing.</translation>
    </message>
    <message>
        <source>保存失败！写入文件时出错，磁盘可能已满；原有的%1未被改动。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Saving failed! Writing the file went wrong, the disk may be full; the previous %1 is unchanged.</translation>
    </message>
    <message>
        <source>保存失败！写入文件时出错，磁盘可能已满；%1可能已不完整。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Saving failed! Writing the file went wrong, the disk may be full; %1 may now be incomplete.</translation>
    </message>
    <message>
        <source>保存失败！当前目录下的%1是一个文件夹，不能用文件替换。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Saving failed! %1 in the current folder is a folder and cannot be replaced by a file.</translation>
    </message>
    <message>
        <source>保存失败！当前目录下的%1不是普通文件，不能替换。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Saving failed! %1 in the current folder is not a regular file and cannot be replaced.</translation>
    </message>
    <message>
        <source>保存失败！当前目录下的%1是其他用户建立的链接，为安全起见不沿链接保存。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Saving failed! %1 in the current folder is a link made by another user, which is not followed, to be safe.</translation>
    </message>
    <message>
        <source>保存失败！当前目录已不存在（可能已被删除）。</source>
        <translation>Saving failed! The current folder no longer exists (it may have been deleted).</translation>
    </message>
    <message>
        <source>无法启动文本编辑器查看%1！</source>
        <extracomment>%1 is the report&apos;s file name.</extracomment>
        <translation>No text editor could be started to show %1!</translation>
    </message>
    <message>
        <source>无法启动程序查看%1！</source>
        <extracomment>%1 is the table&apos;s file name.</extracomment>
        <translation>No program could be started to show %1!</translation>
    </message>
    <message>
        <source>保存失败！%1正被其他程序打开（例如在Excel或WPS中），不能写入。请先在该程序中关闭它，再重新保存。</source>
        <translation>Saving failed! %1 is open in another program (such as Excel or WPS) and cannot be written. Close it there first, then save again.</translation>
    </message>
    <message>
        <source>保存失败！文件超出了系统允许本程序写入的大小（文件大小限制）；原有的%1未被改动。</source>
        <translation>Saving failed! The file is larger than the system lets this program write (the file size limit); the previous %1 is unchanged.</translation>
    </message>
    <message>
        <source>保存失败！%1属于其他用户，所在的共享目录只允许文件的所有者替换它。</source>
        <translation>Saving failed! %1 belongs to another user, and its shared folder lets only a file&apos;s owner replace it.</translation>
    </message>
    <message>
        <source>保存失败！内存不足；原有的%1未被改动。</source>
        <translation>Saving failed! Not enough memory; the previous %1 is unchanged.</translation>
    </message>
    <message>
        <source>保存失败！磁盘上已没有可用的文件索引节点（inode），无法创建新文件。请删除一些文件后再保存。</source>
        <translation>Saving failed! The disk has no free file entries (inodes) left, so no new file can be made. Delete some files, then save again.</translation>
    </message>
    <message>
        <source>保存失败！磁盘已满，无法创建新文件。</source>
        <translation>Saving failed! The disk is full; no new file can be made.</translation>
    </message>
    <message>
        <source>保存失败！无法在当前目录下创建文件，该目录可能不允许写入。是否将%1保存到其他位置？</source>
        <translation>Saving failed! No file can be made in the current folder; it may not allow writing. Save %1 somewhere else?</translation>
    </message>
    <message>
        <source>保存到其他位置</source>
        <translation>Save elsewhere</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>划分结果已保存到%1，是否查看？</source>
        <translation>The result was saved as %1. Open it?</translation>
    </message>
    <message>
        <source>表格已保存到%1，是否查看？</source>
        <translation>The table was saved as %1. Open it?</translation>
    </message>
    <message>
        <source>表格已保存到%1，共%2行（含标题行）。电子表格程序通常只显示前1048576行，即前1048575个子网，其余的不会显示。是否查看？</source>
        <translation>The table was saved as %1: %2 rows with the header row. Spreadsheets usually show only the first 1048576 rows, that is the first 1048575 subnets, and leave out the rest. Open it?</translation>
    </message>
    <message>
        <source>保存失败！%1是只读文件，不能替换。</source>
        <translation>Saving failed! %1 is read-only and cannot be replaced.</translation>
    </message>
    <message>
        <source>保存失败！无法在所选目录下创建文件，该目录可能不允许写入。</source>
        <translation>Saving failed! No file can be made in the chosen folder; it may not allow writing.</translation>
    </message>
    <message>
        <source>保存失败！%1是一个文件夹，不能用文件替换。</source>
        <translation>Saving failed! %1 is a folder and cannot be replaced by a file.</translation>
    </message>
    <message>
        <source>保存失败！%1不是普通文件，不能替换。</source>
        <translation>Saving failed! %1 is not a regular file and cannot be replaced.</translation>
    </message>
    <message>
        <source>保存失败！%1的路径中有其他用户建立的链接，为安全起见不沿链接保存。</source>
        <translation>Saving failed! The path of %1 holds a link made by another user, which is not followed, to be safe.</translation>
    </message>
    <message>
        <source>保存失败！所选目录已不存在（可能已被删除）。</source>
        <translation>Saving failed! The chosen folder no longer exists (it may have been deleted).</translation>
    </message>
    <message>
        <source>请先计算，再查看计算过程！</source>
        <translation>Calculate first, then look at the steps!</translation>
    </message>
</context>
<context>
    <name>Texts::Maker</name>
    <message>
        <source>青枢v%1  %2 出品</source>
        <extracomment>%1 is the version, %2 the maker&apos;s name.</extracomment>
        <translation>Qingshu v%1  by %2</translation>
    </message>
    <message>
        <source>版权所有 © 2013 %1</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Copyright © 2013 %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <extracomment>%1 is the maker&apos;s e-mail address.</extracomment>
        <translation>Email: %1</translation>
    </message>
    <message>
        <source>网站：%1</source>
        <extracomment>%1 is the maker&apos;s web site (its host name).</extracomment>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>点此访问%1</source>
        <extracomment>The site link&apos;s tooltip; %1 is the site&apos;s host name.</extracomment>
        <translation>Visit %1</translation>
    </message>
</context>
<context>
    <name>Texts::MaskConverterWindow</name>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>请输入掩码位数！</source>
        <translation>Please enter the prefix length!</translation>
    </message>
</context>
<context>
    <name>Texts::PlanReport</name>
    <message>
        <source>可变长子网规划</source>
        <translation>Plan by hosts (VLSM)</translation>
    </message>
    <message>
        <source>基础网络：</source>
        <translation>Base network: </translation>
    </message>
    <message>
        <source>（%1个地址）</source>
        <translation> (%1 addresses)</translation>
    </message>
    <message>
        <source>两台主机的需求使用/31（点对点链路）：</source>
        <translation>Two-host needs take a /31 (point-to-point links): </translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>子网数：</source>
        <translation>Subnets: </translation>
    </message>
    <message>
        <source>已用地址：</source>
        <translation>Addresses used: </translation>
    </message>
    <message>
        <source>未用地址：</source>
        <translation>Addresses unused: </translation>
    </message>
    <message>
        <source>使用率：</source>
        <translation>Share used: </translation>
    </message>
    <message>
        <source>以下是所有子网:</source>
        <translation>All subnets:</translation>
    </message>
    <message>
        <source>未使用的地址块:</source>
        <translation>Unused blocks:</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>Texts::PlanTable</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>需要主机数</source>
        <translation>Hosts needed</translation>
    </message>
    <message>
        <source>可用主机数</source>
        <translation>Hosts available</translation>
    </message>
    <message>
        <source>网络地址</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>前缀长度</source>
        <translation>Prefix length</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>第一个可用地址</source>
        <translation>First usable</translation>
    </message>
    <message>
        <source>最后一个可用地址</source>
        <translation>Last usable</translation>
    </message>
    <message>
        <source>广播地址</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>剩余主机数</source>
        <translation>Spare hosts</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>（未使用）</source>
        <translation>(unused)</translation>
    </message>
</context>
<context>
    <name>Texts::Planner</name>
    <message>
        <source>可变长子网规划</source>
        <translation>Plan by hosts (VLSM)</translation>
    </message>
    <message>
        <source>%1 - 可变长子网规划</source>
        <translation>%1 - Plan by hosts (VLSM)</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>请输入基础网络，如 192.168.10.0/24 或 192.168.10.0 255.255.255.0！</source>
        <translation>Enter the base network, such as 192.168.10.0/24 or 192.168.10.0 255.255.255.0!</translation>
    </message>
    <message>
        <source>“%1”不是有效的网络！请输入如 192.168.10.0/24 或 192.168.10.0 255.255.255.0 的网络。</source>
        <translation>“%1” is not a network! Enter one such as 192.168.10.0/24 or 192.168.10.0 255.255.255.0.</translation>
    </message>
    <message>
        <source>%1 的主机位不全为0，不是网络地址。是否改用它所在的网络 %2？</source>
        <translation>%1 has host bits set, so it is not a network address. Use the network it lies in, %2, instead?</translation>
    </message>
    <message>
        <source>请至少添加一行主机需求！</source>
        <translation>Add at least one row of needs!</translation>
    </message>
    <message>
        <source>第%1行</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>第%1行（%2）</source>
        <translation>Row %1 (%2)</translation>
    </message>
    <message>
        <source>粘贴内容的第%1行</source>
        <translation>Line %1 of the pasted text</translation>
    </message>
    <message>
        <source>%1的名称过长，最多%2个字符！</source>
        <translation>The name of %1 is too long; at most %2 characters!</translation>
    </message>
    <message>
        <source>%1的名称含有制表符、换行符等控制字符！</source>
        <translation>The name of %1 holds a tab, a line break or another control character!</translation>
    </message>
    <message>
        <source>%1的备注过长，最多%2个字符！</source>
        <translation>The note of %1 is too long; at most %2 characters!</translation>
    </message>
    <message>
        <source>%1的备注含有制表符、换行符等控制字符！</source>
        <translation>The note of %1 holds a tab, a line break or another control character!</translation>
    </message>
    <message>
        <source>%1：请输入需要的主机数！</source>
        <translation>%1: enter the hosts needed!</translation>
    </message>
    <message>
        <source>%1的主机数“%2”不是整数！请输入1到%3之间的整数。</source>
        <translation>The hosts of %1, “%2”, are not a whole number! Enter a whole number from 1 to %3.</translation>
    </message>
    <message>
        <source>%1的主机数为0！请输入1到%2之间的整数。</source>
        <translation>The hosts of %1 are 0! Enter a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>%1的主机数“%2”超出范围！请输入1到%3之间的整数。</source>
        <translation>The hosts of %1, “%2”, are out of range! Enter a whole number from 1 to %3.</translation>
    </message>
    <message>
        <source>%1需要%2台主机，超过了基础网络 %3 最多能容纳的%4台！</source>
        <translation>%1 needs %2 hosts, more than the %4 the base network %3 can hold!</translation>
    </message>
    <message>
        <source>基础网络 %1 放不下全部需求：按从大到小的顺序分配时，%2需要的 /%3（%4个地址）已没有空间。全部需求共需%5个地址，基础网络只有%6个，还缺%7个地址。</source>
        <translation>The base network %1 cannot hold all the needs: placed largest first, the /%3 (%4 addresses) of %2 finds no room. All the needs take %5 addresses, the base network has %6, %7 addresses are missing.</translation>
    </message>
    <message>
        <source>至少需要一个 /%1 的网络。</source>
        <translation>A /%1 network at least would hold them.</translation>
    </message>
    <message>
        <source>主机需求最多%1行！</source>
        <translation>At most %1 rows of needs!</translation>
    </message>
    <message>
        <source>%1应为“名称&lt;Tab&gt;主机数”或“名称&lt;Tab&gt;主机数&lt;Tab&gt;备注”！</source>
        <translation>%1 should be “name&lt;Tab&gt;hosts” or “name&lt;Tab&gt;hosts&lt;Tab&gt;note”!</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的文字！</source>
        <translation>The clipboard holds no text to paste!</translation>
    </message>
    <message>
        <source>剪贴板中的文字过多（最多%1个字符），未粘贴！</source>
        <translation>The clipboard holds too much text (at most %1 characters); nothing was pasted!</translation>
    </message>
    <message>
        <source>已用地址：%1&#x3000;未用地址：%2&#x3000;使用率：%3%</source>
        <translation>Used: %1   Unused: %2   Share used: %3%</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>暂无规划结果可复制！</source>
        <translation>There is no plan to copy yet!</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>Copied to the clipboard!</translation>
    </message>
    <message>
        <source>暂无规划结果可保存！</source>
        <translation>There is no plan to save yet!</translation>
    </message>
    <message>
        <source>规划已修改但尚未保存。关闭后所做的修改将丢失，是否仍要关闭？</source>
        <translation>The plan has changed and is not saved. Closing loses the changes. Close anyway?</translation>
    </message>
    <message>
        <source>规划已修改但尚未保存。打开其他规划后所做的修改将丢失，是否继续？</source>
        <translation>The plan has changed and is not saved. Opening another plan loses the changes. Go on?</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>主机数</source>
        <translation>Hosts</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>添加行(&amp;A)</source>
        <translation>&amp;Add row</translation>
    </message>
    <message>
        <source>删除行(&amp;D)</source>
        <translation>&amp;Delete rows</translation>
    </message>
    <message>
        <source>上移(&amp;U)</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>下移(&amp;N)</source>
        <translation>Move dow&amp;n</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>需要主机数</source>
        <translation>Hosts needed</translation>
    </message>
    <message>
        <source>可用主机数</source>
        <translation>Hosts available</translation>
    </message>
    <message>
        <source>网络地址/前缀</source>
        <translation>Network/prefix</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>第一个可用地址</source>
        <translation>First usable</translation>
    </message>
    <message>
        <source>最后一个可用地址</source>
        <translation>Last usable</translation>
    </message>
    <message>
        <source>广播地址</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>剩余主机数</source>
        <translation>Spare hosts</translation>
    </message>
    <message>
        <source>复制结果(&amp;C)</source>
        <translation>&amp;Copy result</translation>
    </message>
    <message>
        <source>保存报告(&amp;T)...</source>
        <translation>Save repor&amp;t...</translation>
    </message>
    <message>
        <source>导出表格(&amp;E)...</source>
        <translation>&amp;Export table...</translation>
    </message>
    <message>
        <source>打开规划</source>
        <translation>Open plan</translation>
    </message>
    <message>
        <source>保存规划</source>
        <translation>Save plan</translation>
    </message>
    <message>
        <source>保存规划报告</source>
        <translation>Save plan report</translation>
    </message>
    <message>
        <source>导出表格</source>
        <translation>Export table</translation>
    </message>
    <message>
        <source>青枢规划文件 (*.qsplan)</source>
        <translation>Qingshu plan files (*.qsplan)</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>子网规划.qsplan</source>
        <translation>Subnet plan.qsplan</translation>
    </message>
    <message>
        <source>子网规划.txt</source>
        <translation>Subnet plan by hosts.txt</translation>
    </message>
    <message>
        <source>子网规划.csv</source>
        <translation>Subnet plan by hosts.csv</translation>
    </message>
    <message>
        <source>规划报告已保存到%1，是否查看？</source>
        <translation>The plan report was saved as %1. Open it?</translation>
    </message>
    <message>
        <source>表格已保存到%1，是否查看？</source>
        <translation>The table was saved as %1. Open it?</translation>
    </message>
    <message>
        <source>无法启动程序查看%1！</source>
        <translation>No program could be started to show %1!</translation>
    </message>
    <message>
        <source>保存失败！%1是只读文件，不能替换。</source>
        <translation>Saving failed! %1 is read-only and cannot be replaced.</translation>
    </message>
    <message>
        <source>保存失败！无法在%1所在的文件夹中创建文件，该文件夹可能不允许写入。</source>
        <translation>Saving failed! No file can be made in the folder of %1; it may not allow writing.</translation>
    </message>
    <message>
        <source>保存失败！写入文件时出错，磁盘可能已满；原有的%1未被改动。</source>
        <translation>Saving failed! Writing the file went wrong, the disk may be full; the previous %1 is unchanged.</translation>
    </message>
    <message>
        <source>保存失败！写入文件时出错，磁盘可能已满；%1可能已不完整。</source>
        <translation>Saving failed! Writing the file went wrong, the disk may be full; %1 may be incomplete.</translation>
    </message>
    <message>
        <source>保存失败！%1是一个文件夹，不能用文件替换。</source>
        <translation>Saving failed! %1 is a folder and cannot be replaced by a file.</translation>
    </message>
    <message>
        <source>保存失败！%1不是普通文件，不能替换。</source>
        <translation>Saving failed! %1 is not a regular file and cannot be replaced.</translation>
    </message>
    <message>
        <source>保存失败！%1是其他用户建立的链接，为安全起见不沿链接保存。</source>
        <translation>Saving failed! %1 is a link made by another user, which is not followed, to be safe.</translation>
    </message>
    <message>
        <source>保存失败！%1所在的文件夹已不存在（可能已被删除）。</source>
        <translation>Saving failed! The folder of %1 no longer exists (it may have been deleted).</translation>
    </message>
    <message>
        <source>规划过大（%1字节），超过了规划文件的上限%2字节，无法保存！请减少行数或缩短备注。</source>
        <translation>The plan is too large (%1 bytes), over the plan file&apos;s limit of %2 bytes, and cannot be saved! Use fewer rows or shorter notes.</translation>
    </message>
    <message>
        <source>当前的规划未作改动。</source>
        <translation>The plan shown is unchanged.</translation>
    </message>
    <message>
        <source>无法打开%1！文件可能不存在或没有读取权限。</source>
        <translation>%1 cannot be opened! It may not exist, or may not be readable.</translation>
    </message>
    <message>
        <source>%1不是普通文件，不能作为规划文件打开！</source>
        <translation>%1 is not a regular file and cannot be opened as a plan file!</translation>
    </message>
    <message>
        <source>%1过大，规划文件最大为%2字节，未打开！</source>
        <translation>%1 is too large; a plan file has at most %2 bytes. It was not opened!</translation>
    </message>
    <message>
        <source>%1不是青枢的规划文件！</source>
        <translation>%1 is not a Qingshu plan file!</translation>
    </message>
    <message>
        <source>%1已损坏（第%2行有错误），无法打开！</source>
        <translation>%1 is damaged (an error on line %2) and cannot be opened!</translation>
    </message>
    <message>
        <source>%1已损坏，无法打开！</source>
        <translation>%1 is damaged and cannot be opened!</translation>
    </message>
    <message>
        <source>%1不完整（在第%2行意外结束），可能未完整保存，无法打开！</source>
        <translation>%1 is incomplete (it ends early, on line %2), perhaps not saved in full, and cannot be opened!</translation>
    </message>
    <message>
        <source>%1由较新版本的青枢保存（规划文件格式版本%2），本版本只能打开格式版本%3及以前的文件。请更新青枢后再打开。</source>
        <translation>%1 was saved by a newer Qingshu (plan file format %2); this version opens formats up to %3 only. Update Qingshu, then open it again.</translation>
    </message>
    <message>
        <source>%1中的主机需求超过%2行，无法打开！</source>
        <translation>%1 holds more than %2 rows of needs and cannot be opened!</translation>
    </message>
    <message>
        <source>%1中的基础网络不是有效的网络地址，无法打开！</source>
        <translation>The base network in %1 is not a network address; it cannot be opened!</translation>
    </message>
    <message>
        <source>%1中第%2行的名称过长（最多%3个字符）或含有控制字符，无法打开！</source>
        <translation>The name on row %2 of %1 is too long (at most %3 characters) or holds control characters; it cannot be opened!</translation>
    </message>
    <message>
        <source>%1中第%2行的备注过长（最多%3个字符）或含有控制字符，无法打开！</source>
        <translation>The note on row %2 of %1 is too long (at most %3 characters) or holds control characters; it cannot be opened!</translation>
    </message>
    <message>
        <source>%1中第%2行的主机数超出范围（应为1到%3之间的整数），无法打开！</source>
        <translation>The hosts on row %2 of %1 are out of range (a whole number from 1 to %3); it cannot be opened!</translation>
    </message>
    <message>
        <source>%1中第%2行缺少主机数，无法打开！</source>
        <translation>Row %2 of %1 has no hosts; it cannot be opened!</translation>
    </message>
    <message>
        <source>%1中缺少基础网络或主机需求，无法打开！</source>
        <translation>%1 lacks the base network or the needs; it cannot be opened!</translation>
    </message>
    <message>
        <source>计算过程(&amp;S)</source>
        <translation>&amp;Steps</translation>
    </message>
</context>
<context>
    <name>Texts::Report</name>
    <message>
        <source>子网划分结果.txt</source>
        <extracomment>The report&apos;s file name, written into the current directory.</extracomment>
        <translation>Subnet plan.txt</translation>
    </message>
    <message>
        <source>青枢v%1  更多作品请访问%2</source>
        <extracomment>%1 is the version, %2 the maker&apos;s web address.</extracomment>
        <translation>Qingshu v%1  More works at %2</translation>
    </message>
    <message>
        <source>%1是%2类IP地址</source>
        <extracomment>%1 is the network&apos;s address, %2 its class letter (A, B or C).</extracomment>
        <translation>%1 is a class %2 IP address</translation>
    </message>
    <message>
        <source>要划分的子网数为：</source>
        <extracomment>Each of these captions is followed by its number.</extracomment>
        <translation>Subnets wanted: </translation>
    </message>
    <message>
        <source>划分后的子网掩码为：</source>
        <translation>Subnet mask: </translation>
    </message>
    <message>
        <source>每网段最多主机数为：</source>
        <translation>Hosts per subnet: </translation>
    </message>
    <message>
        <source>子网位数：</source>
        <translation>Subnet bits: </translation>
    </message>
    <message>
        <source>子网最多：</source>
        <translation>Most subnets: </translation>
    </message>
    <message>
        <source>（本程序在计算子网时不减2，即启用子网位全0和全1）</source>
        <translation>(2 is not subtracted: subnet bits of all 0 and all 1 are used)</translation>
    </message>
    <message>
        <source>主机位数：</source>
        <translation>Host bits: </translation>
    </message>
    <message>
        <source>主机最多：</source>
        <translation>Most hosts: </translation>
    </message>
    <message>
        <source>以下是所有子网:</source>
        <translation>All subnets:</translation>
    </message>
</context>
<context>
    <name>Texts::Steps</name>
    <message>
        <source>%1，%2 个子网</source>
        <translation>%1, %2 subnets</translation>
    </message>
    <message>
        <source>计算过程 — %1</source>
        <translation>Steps — %1</translation>
    </message>
    <message>
        <source>计算过程 — 第 %1 个子网（%2）</source>
        <translation>Steps — subnet %1 (%2)</translation>
    </message>
    <message>
        <source>计算过程 — %1（无法划分）</source>
        <translation>Steps — %1 (cannot be divided)</translation>
    </message>
    <message>
        <source>%1 台主机，%2</source>
        <translation>%1 hosts, %2</translation>
    </message>
    <message>
        <source>%1：%2 台主机，%3</source>
        <translation>%1: %2 hosts, %3</translation>
    </message>
    <message>
        <source>二进制位</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>每行二进制下面一行标出各位的作用：</source>
        <translation>Under each line of bits a line marks what each bit is: </translation>
    </message>
    <message>
        <source>%1 为%2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>网络位</source>
        <translation>network bits</translation>
    </message>
    <message>
        <source>子网位</source>
        <translation>subnet bits</translation>
    </message>
    <message>
        <source>主机位</source>
        <translation>host bits</translation>
    </message>
    <message>
        <source>前 %1 位是网络位，接着 %2 位是子网位，最后 %3 位是主机位。</source>
        <translation>The first %1 bits are network bits, the next %2 subnet bits, the last %3 host bits.</translation>
    </message>
    <message>
        <source>前 %1 位是网络位，没有子网位，最后 %2 位是主机位。</source>
        <translation>The first %1 bits are network bits; there are no subnet bits; the last %2 are host bits.</translation>
    </message>
    <message>
        <source>网络号 %1：</source>
        <translation>Network %1:</translation>
    </message>
    <message>
        <source>基础网络 %1：</source>
        <translation>Base network %1:</translation>
    </message>
    <message>
        <source>子网掩码 %1：</source>
        <translation>Mask %1:</translation>
    </message>
    <message>
        <source>子网的网络地址 %1：</source>
        <translation>Subnet&apos;s network address %1:</translation>
    </message>
    <message>
        <source>广播地址 %1：</source>
        <translation>Broadcast %1:</translation>
    </message>
    <message>
        <source>第一个可用地址 %1：</source>
        <translation>First usable %1:</translation>
    </message>
    <message>
        <source>最后一个可用地址 %1：</source>
        <translation>Last usable %1:</translation>
    </message>
    <message>
        <source>计算步骤</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>%1（即 %2）</source>
        <translation>%1 (that is %2)</translation>
    </message>
    <message>
        <source>判断类别：第一个八位组 %1 的二进制是 %2，以 %3 开头，在 %4～%5 之间，是 %6 类地址。</source>
        <translation>The class: the first octet %1 is %2 in binary, begins with %3 and lies between %4 and %5, so this is a class %6 address.</translation>
    </message>
    <message>
        <source>%1 类的默认子网掩码是 %2（/%3），即 %3 位网络位、%4 位主机位。</source>
        <translation>The default mask of class %1 is %2 (/%3): %3 network bits and %4 host bits.</translation>
    </message>
    <message>
        <source>D 类地址用于组播，不分网络位和主机位，不能划分子网。</source>
        <translation>Class D addresses are for multicast; they have no network and host bits and cannot be divided into subnets.</translation>
    </message>
    <message>
        <source>E 类地址留作实验用，不分网络位和主机位，不能划分子网。</source>
        <translation>Class E addresses are reserved for experiments; they have no network and host bits and cannot be divided into subnets.</translation>
    </message>
    <message>
        <source>网络号：%1 类取前 %2 个八位组作网络号，得 %3。</source>
        <translation>The network: class %1 takes the first %2 octets as the network, which gives %3.</translation>
    </message>
    <message>
        <source>键入的 %1 中，%2 属于主机部分，划分子网时按 0 计。</source>
        <translation>Of the %1 typed, %2 lies in the host part and counts as 0 when dividing.</translation>
    </message>
    <message>
        <source>子网位数：要划分 N = 1 个子网，2^0 = 1 ≥ 1，所以 n = 0，不借位，这个子网就是原网络。</source>
        <translation>Subnet bits: for N = 1 subnet, 2^0 = 1 ≥ 1, so n = 0: no bit is borrowed, and the one subnet is the network itself.</translation>
    </message>
    <message>
        <source>子网位数：要划分 N = %1 个子网，取满足 2^n ≥ N 的最小 n：2^%2 = %3 &lt; %1 ≤ 2^%4 = %5，所以 n = %4。</source>
        <translation>Subnet bits: for N = %1 subnets take the smallest n with 2^n ≥ N: 2^%2 = %3 &lt; %1 ≤ 2^%4 = %5, so n = %4.</translation>
    </message>
    <message>
        <source>借 %1 位主机位作子网位，得 2^%1 = %2 个子网。</source>
        <translation>Borrowing %1 host bits as subnet bits gives 2^%1 = %2 subnets.</translation>
    </message>
    <message>
        <source>新的子网掩码：前缀 /%1 + %2 = /%3，逐个八位组写出：%4，即 %5。</source>
        <translation>The new mask: the prefix /%1 + %2 = /%3, written octet by octet: %4, that is %5.</translation>
    </message>
    <message>
        <source>主机位数：h = 32 − %1 = %2，每个子网有 2^%2 = %3 个地址，去掉主机位全 0 的网络地址和全 1 的广播地址，可用主机 2^%2 − 2 = %4 台。</source>
        <translation>Host bits: h = 32 − %1 = %2; each subnet has 2^%2 = %3 addresses; without the network address (host bits all 0) and the broadcast (all 1), 2^%2 − 2 = %4 hosts are usable.</translation>
    </message>
    <message>
        <source>第 %1 个子网的网络地址 = 网络号 + (%1 − 1) × 2^%2 = %3 + %4 = %5</source>
        <translation>The network address of subnet %1 = network + (%1 − 1) × 2^%2 = %3 + %4 = %5</translation>
    </message>
    <message>
        <source>，子网位 %1 是 %2 − 1 = %3 的 %4 位二进制</source>
        <translation>; the subnet bits %1 are %2 − 1 = %3 in %4 binary digits</translation>
    </message>
    <message>
        <source>广播地址 = 下一个子网的网络地址 − 1 = %1 − 1 = %2（主机位全为 1）。</source>
        <translation>Broadcast = the next subnet&apos;s network address − 1 = %1 − 1 = %2 (host bits all 1).</translation>
    </message>
    <message>
        <source>广播地址 = 紧接其后的地址 − 1 = %1 − 1 = %2（主机位全为 1）。</source>
        <translation>Broadcast = the address right after it − 1 = %1 − 1 = %2 (host bits all 1).</translation>
    </message>
    <message>
        <source>广播地址 = 网络地址 + 2^%1 − 1 = %2（主机位全为 1）。</source>
        <translation>Broadcast = network address + 2^%1 − 1 = %2 (host bits all 1).</translation>
    </message>
    <message>
        <source>第一个可用地址 = 网络地址 + 1 = %1，最后一个可用地址 = 广播地址 − 1 = %2。</source>
        <translation>First usable = network address + 1 = %1; last usable = broadcast − 1 = %2.</translation>
    </message>
    <message>
        <source>/31 的两个地址 %1 和 %2 都可用（点对点链路，RFC 3021），没有网络地址和广播地址。</source>
        <translation>Both addresses of the /31, %1 and %2, are usable (a point-to-point link, RFC 3021); it has no network address and no broadcast.</translation>
    </message>
    <message>
        <source>旁注：只要 1 个子网时不借位，不涉及子网位全 0 和全 1 的子网。</source>
        <translation>Aside: one subnet borrows no bit, so the subnets whose subnet bits are all 0 or all 1 do not arise.</translation>
    </message>
    <message>
        <source>旁注（另一种算法）：按 RFC 的规定，子网位全 0 和全 1 的两个子网不可用，子网数要减 2。</source>
        <translation>Aside (the other way of counting): by the old RFC rule the two subnets whose subnet bits are all 0 and all 1 are not used, so 2 is subtracted.</translation>
    </message>
    <message>
        <source>借 %1 位时有 2^%1 − 2 = %2 个可用子网，N = %3 仍然够用。</source>
        <translation>With %1 bits borrowed, 2^%1 − 2 = %2 subnets are usable, still enough for N = %3.</translation>
    </message>
    <message>
        <source>借 %1 位时只有 2^%1 − 2 = %2 个可用子网，不够 N = %3 个，要借 %4 位（2^%4 − 2 = %5 ≥ %3），子网掩码为 /%6。</source>
        <translation>With %1 bits borrowed only 2^%1 − 2 = %2 subnets are usable, fewer than N = %3; %4 bits are needed (2^%4 − 2 = %5 ≥ %3), and the mask is /%6.</translation>
    </message>
    <message>
        <source>借 %1 位时只有 2^%1 − 2 = %2 个可用子网，不够 N = %3 个；要借 %4 位（2^%4 − 2 = %5 ≥ %3），但 %6 类最多借 %7 位，这样划分不了。</source>
        <translation>With %1 bits borrowed only 2^%1 − 2 = %2 subnets are usable, fewer than N = %3; %4 bits would be needed (2^%4 − 2 = %5 ≥ %3), but class %6 lends at most %7, so it cannot be divided that way.</translation>
    </message>
    <message>
        <source>现在的设备基本都支持子网位全 0 和全 1，本程序不减 2（见“注!”按钮）。</source>
        <translation>Today&apos;s equipment takes subnet bits of all 0 and all 1, so this program does not subtract 2 (see the Note button).</translation>
    </message>
    <message>
        <source>第 %1 个八位组 %2 大于 255：一个八位组只有 8 位，最大是 11111111 = 255，所以这不是合法的 IP 地址。</source>
        <translation>Octet %1, %2, is above 255: an octet has only 8 bits, at most 11111111 = 255, so this is no valid IP address.</translation>
    </message>
    <message>
        <source>%1 类有 %2 位主机位，每个子网至少要留 2 位主机位（2^2 − 2 = 2 台主机；只留 1 位时 2^1 − 2 = 0 台），所以最多借 %2 − 2 = %3 位，最多 2^%3 = %4 个子网。</source>
        <translation>Class %1 has %2 host bits; each subnet keeps at least 2 (2^2 − 2 = 2 hosts; with 1, 2^1 − 2 = 0), so at most %2 − 2 = %3 bits can be borrowed: at most 2^%3 = %4 subnets.</translation>
    </message>
    <message>
        <source>N = %1 &gt; %2，子网数过多，无法划分。</source>
        <translation>N = %1 &gt; %2: too many subnets; it cannot be divided.</translation>
    </message>
    <message>
        <source>主机位数：需要 %1 台主机，取满足 2^h − 2 ≥ %1 的最小 h：2^%2 − 2 = %3 &lt; %1 ≤ 2^%4 − 2 = %5，所以 h = %4。</source>
        <translation>Host bits: %1 hosts are needed; take the smallest h with 2^h − 2 ≥ %1: 2^%2 − 2 = %3 &lt; %1 ≤ 2^%4 − 2 = %5, so h = %4.</translation>
    </message>
    <message>
        <source>每块至少留 2 位主机位，最小的块是 /30。</source>
        <translation>Each block keeps at least 2 host bits, so the smallest block is a /30.</translation>
    </message>
    <message>
        <source>主机位数：需要 %1 台主机，按点对点链路用 /31：h = 1，2^1 = 2 个地址都可用（RFC 3021）。</source>
        <translation>Host bits: %1 hosts are needed; as a point-to-point link it takes a /31: h = 1, and both 2^1 = 2 addresses are usable (RFC 3021).</translation>
    </message>
    <message>
        <source>前缀：32 − %1 = /%2，子网掩码逐个八位组写出：%3，即 %4。</source>
        <translation>The prefix: 32 − %1 = /%2; the mask written octet by octet: %3, that is %4.</translation>
    </message>
    <message>
        <source>地址块：每块 2^%1 = %2 个地址；%3 距基础网络 %4 的起点 %5 个地址，%6 ÷ %2 = %7，是第 %8 个 /%9 块。</source>
        <translation>The block: each holds 2^%1 = %2 addresses; %3 lies %5 addresses after the start of the base network %4; %6 ÷ %2 = %7, so it is /%9 block number %8.</translation>
    </message>
</context>
<context>
    <name>Texts::SubnetList</name>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>子网详情(&amp;D)</source>
        <translation>Subnet &amp;Details</translation>
    </message>
    <message>
        <source>查找(&amp;F)...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>导出表格(&amp;E)</source>
        <translation>&amp;Export Table</translation>
    </message>
    <message>
        <source>%1 – %2，广播 %3</source>
        <extracomment>%1 is the first usable host, %2 the last, %3 the broadcast address.</extracomment>
        <translation>%1 – %2, broadcast %3</translation>
    </message>
    <message>
        <source>第 %1 个，共 %2 个</source>
        <extracomment>%1 is the subnet&apos;s number, %2 the number of subnets.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 /%2</source>
        <extracomment>%1 is the mask in dotted decimal, %2 its prefix length.</extracomment>
        <translation>%1 /%2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>%1 不在所划分的网络 %2 之内！</source>
        <extracomment>%1 is the address typed, %2 the network that was divided.</extracomment>
        <translation>%1 is not in the divided network %2!</translation>
    </message>
    <message>
        <source>子网序号超出范围！请输入 1 到 %1 之间的序号。</source>
        <extracomment>%1 is the number of subnets.</extracomment>
        <translation>Subnet number out of range! Please enter a number from 1 to %1.</translation>
    </message>
    <message>
        <source>请输入IP地址（如 192.168.1.10）或子网序号（如 3）！</source>
        <translation>Please enter an IP address (such as 192.168.1.10) or a subnet number (such as 3)!</translation>
    </message>
    <message>
        <source>按主机数规划…</source>
        <translation>Plan by hosts…</translation>
    </message>
    <message>
        <source>计算过程(&amp;S)</source>
        <translation>&amp;Steps</translation>
    </message>
</context>
<context>
    <name>Texts::Table</name>
    <message>
        <source>子网划分结果.csv</source>
        <extracomment>The table&apos;s file name, written into the current directory.</extracomment>
        <translation>Subnet plan.csv</translation>
    </message>
    <message>
        <source>序号,网络地址,第一个可用地址,最后一个可用地址,广播地址,子网掩码</source>
        <extracomment>The table&apos;s columns, separated by commas (no comma inside a column&apos;s name).</extracomment>
        <translation>Number,Network address,First usable address,Last usable address,Broadcast address,Subnet mask</translation>
    </message>
</context>
<context>
    <name>Texts::Update</name>
    <message>
        <source>提示！</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>没有检测到网络！</source>
        <translation>No network found!</translation>
    </message>
    <message>
        <source>暂无新版本！</source>
        <translation>No new version yet!</translation>
    </message>
    <message>
        <source>此版本未启用更新检查，请通过系统的软件包管理器获取新版本。</source>
        <translation>This build does not check for updates; new versions come through the system&apos;s package manager.</translation>
    </message>
</context>
<context>
    <name>Texts::Version</name>
    <message>
        <source>青枢v%1</source>
        <extracomment>%1 is the version, such as 1.8.</extracomment>
        <translation>Qingshu v%1</translation>
    </message>
    <message>
        <source>版本v%1  Build %2</source>
        <extracomment>%1 is the version, %2 the build.</extracomment>
        <translation>Version %1  Build %2</translation>
    </message>
    <message>
        <source>版本 v%1   Build %2</source>
        <extracomment>%1 is the version, %2 the build.</extracomment>
        <translation>Version %1   Build %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;line-height:75%&quot;&gt;本软件可以自动划分主类IP子网，并输出划分后的子网掩码、子网位数、最多子网数、主机位数、最多主机数以及所有的子网列表，并可将结果保存到文本文件。&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;line-height:75%&quot;&gt;Divides a classful IP network into subnets and lists the subnet mask, the subnet and host bits, the most subnets and hosts and every subnet; the result can be saved to a text file.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>青枢</source>
        <translation>Qingshu</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmPlanner</name>
    <message>
        <source>可变长子网规划</source>
        <translation>Plan by hosts (VLSM)</translation>
    </message>
    <message>
        <source>基础网络(&amp;B)：</source>
        <translation>&amp;Base network:</translation>
    </message>
    <message>
        <source>基础网络</source>
        <translation>Base network</translation>
    </message>
    <message>
        <source>如 192.168.10.0/24</source>
        <translation>such as 192.168.10.0/24</translation>
    </message>
    <message>
        <source>两台主机的需求使用 /31（点对点链路）(&amp;L)</source>
        <translation>Two-host needs take a /31 (point-to-point &amp;links)</translation>
    </message>
    <message>
        <source>主机需求(&amp;N)：名称、主机数和备注，可从电子表格粘贴</source>
        <translation>&amp;Needs: name, hosts and note; paste them from a spreadsheet</translation>
    </message>
    <message>
        <source>主机需求</source>
        <translation>Needs</translation>
    </message>
    <message>
        <source>添加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>上移(&amp;U)</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>下移(&amp;W)</source>
        <translation>Do&amp;wn</translation>
    </message>
    <message>
        <source>粘贴(&amp;V)</source>
        <translation>Paste (&amp;V)</translation>
    </message>
    <message>
        <source>规划(&amp;P)</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>规划结果(&amp;R)：</source>
        <translation>&amp;Result:</translation>
    </message>
    <message>
        <source>规划结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>未使用的地址块(&amp;K)：</source>
        <translation>Unused bloc&amp;ks:</translation>
    </message>
    <message>
        <source>未使用的地址块</source>
        <translation>Unused blocks</translation>
    </message>
    <message>
        <source>打开规划(&amp;O)...</source>
        <translation>&amp;Open plan...</translation>
    </message>
    <message>
        <source>保存规划(&amp;S)...</source>
        <translation>&amp;Save plan...</translation>
    </message>
    <message>
        <source>复制结果(&amp;C)</source>
        <translation>&amp;Copy result</translation>
    </message>
    <message>
        <source>保存报告(&amp;T)...</source>
        <translation>Save repor&amp;t...</translation>
    </message>
    <message>
        <source>导出表格(&amp;E)...</source>
        <translation>&amp;Export table...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
