<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Form1</name>
    <message>
        <source>青枢</source>
        <translation>青樞</translation>
    </message>
    <message>
        <source>子网掩码转换器</source>
        <translation>子網路遮罩轉換器</translation>
    </message>
    <message>
        <source>二进制·十进制转换器</source>
        <translation>二進位·十進位轉換器</translation>
    </message>
    <message>
        <source>输入IP以及子网个数</source>
        <translation>輸入IP及子網路個數</translation>
    </message>
    <message>
        <source>第一段</source>
        <translation>第一段</translation>
    </message>
    <message>
        <source>第二段</source>
        <translation>第二段</translation>
    </message>
    <message>
        <source>第三段</source>
        <translation>第三段</translation>
    </message>
    <message>
        <source>第四段</source>
        <translation>第四段</translation>
    </message>
    <message>
        <source>要划分的子网数为：</source>
        <translation>要切割的子網路數：</translation>
    </message>
    <message>
        <source>子网数</source>
        <translation>子網路數</translation>
    </message>
    <message>
        <source>←请输入！</source>
        <translation>←請輸入！</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>划分后的子网掩码</source>
        <translation>切割後的子網路遮罩</translation>
    </message>
    <message>
        <source>网络地址</source>
        <translation>網路位址</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>地址类别</source>
        <translation>位址類別</translation>
    </message>
    <message>
        <source>类IP地址</source>
        <translation>類IP位址</translation>
    </message>
    <message>
        <source>划分后的子网掩码为：</source>
        <translation>切割後的子網路遮罩：</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>每网段最多主机数为：</source>
        <translation>每網段最多主機數：</translation>
    </message>
    <message>
        <source>每网段最多主机数</source>
        <translation>每網段最多主機數</translation>
    </message>
    <message>
        <source>以下是所有子网</source>
        <translation>以下是所有子網路</translation>
    </message>
    <message>
        <source>子网列表</source>
        <translation>子網路清單</translation>
    </message>
    <message>
        <source>划分后的子网信息：</source>
        <translation>子網路切割資訊：</translation>
    </message>
    <message>
        <source>子网位数：</source>
        <translation>子網位元：</translation>
    </message>
    <message>
        <source>子网位数</source>
        <translation>子網路位元數</translation>
    </message>
    <message>
        <source>子网最多：</source>
        <translation>子網最多：</translation>
    </message>
    <message>
        <source>子网最多</source>
        <translation>子網路最多</translation>
    </message>
    <message>
        <source>注!</source>
        <translation>註!</translation>
    </message>
    <message>
        <source>主机位数：</source>
        <translation>主機位元：</translation>
    </message>
    <message>
        <source>主机位数</source>
        <translation>主機位元數</translation>
    </message>
    <message>
        <source>主机最多：</source>
        <translation>主機最多：</translation>
    </message>
    <message>
        <source>主机最多</source>
        <translation>主機最多</translation>
    </message>
    <message>
        <source>复制结果</source>
        <translation>複製結果</translation>
    </message>
    <message>
        <source>保存结果</source>
        <translation>儲存結果</translation>
    </message>
    <message>
        <source>关  于</source>
        <translation>關  於</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>子网掩码转换器</source>
        <translation>子網路遮罩轉換器</translation>
    </message>
    <message>
        <source>十进制掩码第一段</source>
        <translation>十進位遮罩第一段</translation>
    </message>
    <message>
        <source>十进制掩码第二段</source>
        <translation>十進位遮罩第二段</translation>
    </message>
    <message>
        <source>十进制掩码第三段</source>
        <translation>十進位遮罩第三段</translation>
    </message>
    <message>
        <source>十进制掩码第四段</source>
        <translation>十進位遮罩第四段</translation>
    </message>
    <message>
        <source>二进制掩码第一段</source>
        <translation>二進位遮罩第一段</translation>
    </message>
    <message>
        <source>二进制掩码第二段</source>
        <translation>二進位遮罩第二段</translation>
    </message>
    <message>
        <source>二进制掩码第三段</source>
        <translation>二進位遮罩第三段</translation>
    </message>
    <message>
        <source>二进制掩码第四段</source>
        <translation>二進位遮罩第四段</translation>
    </message>
    <message>
        <source>掩码1的位数</source>
        <translation>遮罩1的位元數</translation>
    </message>
    <message>
        <source>您输入下列3行的任意一行，即可计算出另外两行</source>
        <translation>輸入下列3列中的任一列，即可算出另外兩列</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>十进制子网掩码：</source>
        <translation>十進位遮罩：</translation>
    </message>
    <message>
        <source>二进制子网掩码：</source>
        <translation>二進位遮罩：</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>十进制掩码第一段结果</source>
        <translation>十進位遮罩第一段結果</translation>
    </message>
    <message>
        <source>十进制掩码第二段结果</source>
        <translation>十進位遮罩第二段結果</translation>
    </message>
    <message>
        <source>十进制掩码第三段结果</source>
        <translation>十進位遮罩第三段結果</translation>
    </message>
    <message>
        <source>十进制掩码第四段结果</source>
        <translation>十進位遮罩第四段結果</translation>
    </message>
    <message>
        <source>二进制掩码第一段结果</source>
        <translation>二進位遮罩第一段結果</translation>
    </message>
    <message>
        <source>二进制掩码第二段结果</source>
        <translation>二進位遮罩第二段結果</translation>
    </message>
    <message>
        <source>二进制掩码第三段结果</source>
        <translation>二進位遮罩第三段結果</translation>
    </message>
    <message>
        <source>二进制掩码第四段结果</source>
        <translation>二進位遮罩第四段結果</translation>
    </message>
    <message>
        <source>掩码1的位数结果</source>
        <translation>遮罩1的位元數結果</translation>
    </message>
    <message>
        <source>子网掩码1的位数：</source>
        <translation>遮罩1的位元數：</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>二进制&amp;十进制转换器</source>
        <translation>二進位&amp;十進位轉換器</translation>
    </message>
    <message>
        <source>十进制数</source>
        <translation>十進位數</translation>
    </message>
    <message>
        <source>二进制数</source>
        <translation>二進位數</translation>
    </message>
    <message>
        <source>请输入任意一种进制，将会转换成另一种进制</source>
        <translation>請輸入任一種進位的數，將轉換成另一種進位</translation>
    </message>
    <message>
        <source>转换</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>十进制：</source>
        <translation>十進位：</translation>
    </message>
    <message>
        <source>二进制：</source>
        <translation>二進位：</translation>
    </message>
    <message>
        <source>十进制数结果</source>
        <translation>十進位數結果</translation>
    </message>
    <message>
        <source>二进制数结果</source>
        <translation>二進位數結果</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>检查新版本</source>
        <translation>檢查新版本</translation>
    </message>
    <message>
        <source>检查到新版本，是否立刻下载？</source>
        <translation>發現新版本，是否立即下載？</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <source>计算过程</source>
        <translation>計算過程</translation>
    </message>
    <message>
        <source>复制全部(&amp;C)</source>
        <translation>複製全部(&amp;C)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>SubnetDetailsDialog</name>
    <message>
        <source>子网详情</source>
        <translation>子網路詳細資料</translation>
    </message>
    <message>
        <source>子网序号：</source>
        <translation>子網路序號：</translation>
    </message>
    <message>
        <source>子网序号</source>
        <translation>子網路序號</translation>
    </message>
    <message>
        <source>网络地址：</source>
        <translation>網路位址：</translation>
    </message>
    <message>
        <source>网络地址</source>
        <translation>網路位址</translation>
    </message>
    <message>
        <source>第一个可用地址：</source>
        <translation>第一個可用位址：</translation>
    </message>
    <message>
        <source>第一个可用地址</source>
        <translation>第一個可用位址</translation>
    </message>
    <message>
        <source>最后一个可用地址：</source>
        <translation>最後一個可用位址：</translation>
    </message>
    <message>
        <source>最后一个可用地址</source>
        <translation>最後一個可用位址</translation>
    </message>
    <message>
        <source>广播地址：</source>
        <translation>廣播位址：</translation>
    </message>
    <message>
        <source>广播地址</source>
        <translation>廣播位址</translation>
    </message>
    <message>
        <source>子网掩码：</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>反掩码：</source>
        <translation>萬用字元遮罩：</translation>
    </message>
    <message>
        <source>反掩码</source>
        <translation>萬用字元遮罩</translation>
    </message>
    <message>
        <source>可用主机数：</source>
        <translation>可用主機數：</translation>
    </message>
    <message>
        <source>可用主机数</source>
        <translation>可用主機數</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>计算过程(&amp;S)</source>
        <translation>計算過程(&amp;S)</translation>
    </message>
</context>
<context>
    <name>SubnetFindDialog</name>
    <message>
        <source>查找</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>IP地址或子网序号(&amp;N)：</source>
        <translation>IP位址或子網路序號(&amp;N)：</translation>
    </message>
    <message>
        <source>如 192.168.1.10 或 3</source>
        <translation>如 192.168.1.10 或 3</translation>
    </message>
    <message>
        <source>IP地址或子网序号</source>
        <translation>IP位址或子網路序號</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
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
        <translation>輸入有誤！</translation>
    </message>
    <message>
        <source>十进制最大支持到999999999，请重新输入!</source>
        <translation>十進位最大只支援到999999999，請重新輸入!</translation>
    </message>
    <message>
        <source>二进制最大支持到111011100110101100100111111111，请重新输入!</source>
        <translation>二進位最大只支援到111011100110101100100111111111，請重新輸入!</translation>
    </message>
    <message>
        <source>十进制只能输入0到999999999之间的整数，请重新输入!</source>
        <translation>十進位只能輸入0到999999999之間的整數，請重新輸入!</translation>
    </message>
    <message>
        <source>二进制只能输入0、1、`和a，请重新输入!</source>
        <extracomment>The box takes the characters 0, 1, ` and a, as the classic program did.</extracomment>
        <translation>二進位只能輸入0、1、`和a，請重新輸入!</translation>
    </message>
</context>
<context>
    <name>Texts::CommandLine</name>
    <message>
        <source>qingshu (青枢) %1 Build %2
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
</source>
        <extracomment>%1 is the version, %2 the build.</extracomment>
        <translation>qingshu (青樞) %1 Build %2
License GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
</translation>
    </message>
    <message>
        <source>qingshu: unknown option / 未知选项: </source>
        <translation>qingshu: unknown option / 未知的選項: </translation>
    </message>
    <message>
        <source>qingshu: unexpected argument / 多余的参数: </source>
        <translation>qingshu: unexpected argument / 多餘的參數: </translation>
    </message>
    <message>
        <source>qingshu: unknown language / 未知的语言: </source>
        <extracomment>Followed by the language asked for with --language.</extracomment>
        <translation>qingshu: unknown language / 未知的語言: </translation>
    </message>
    <message>
        <source>qingshu: no language given / 缺少语言: </source>
        <extracomment>Followed by --language, given without a language.</extracomment>
        <translation>qingshu: no language given / 缺少語言: </translation>
    </message>
    <message>
        <source>qingshu: 青枢需要图形桌面，但无法打开显示器。/ qingshu needs a graphical desktop, but no display could be opened.
</source>
        <translation>qingshu: 青樞需要圖形桌面，但無法開啟顯示器。/ qingshu needs a graphical desktop, but no display could be opened.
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
用法：qingshu [--help | --version | 規劃檔案] [--language zh_CN|zh_TW|en]
      qingshu --vlsm [--p2p31] 網路 需求...
</translation>
    </message>
    <message>
        <source>qingshu: only with --vlsm / 只能与 --vlsm 一起使用: </source>
        <translation>qingshu: only with --vlsm / 只能與 --vlsm 一起使用: </translation>
    </message>
    <message>
        <source>qingshu: --vlsm needs a network and at least one need / --vlsm 需要网络和至少一个需求</source>
        <translation>qingshu: --vlsm needs a network and at least one need / --vlsm 需要網路和至少一個需求</translation>
    </message>
    <message>
        <source>qingshu: not a network / 不是有效的网络: </source>
        <translation>qingshu: not a network / 不是有效的網路: </translation>
    </message>
    <message>
        <source>qingshu: host bits set, the network is %1 / 主机位不全为0，网络应为 %1: </source>
        <translation>qingshu: host bits set, the network is %1 / 主機位元不全為0，網路應為 %1: </translation>
    </message>
    <message>
        <source>qingshu: not a need (HOSTS or NAME=HOSTS, 1 to 4294967294 hosts, a name of at most 64 characters) / 不是有效的需求（主机数 或 名称=主机数，1到4294967294台主机，名称最多64个字符）: </source>
        <translation>qingshu: not a need (HOSTS or NAME=HOSTS, 1 to 4294967294 hosts, a name of at most 64 characters) / 不是有效的需求（主機數 或 名稱=主機數，1到4294967294台主機，名稱最多64個字元）: </translation>
    </message>
    <message>
        <source>qingshu: more than %1 needs / 需求超过%1个</source>
        <translation>qingshu: more than %1 needs / 需求超過%1個</translation>
    </message>
    <message>
        <source>qingshu: %1 cannot hold the needs: need %2 (%3) finds no room for its /%4; %5 addresses are needed, %6 available, %7 missing / 基础网络 %1 放不下全部需求：第%2个需求（%3）分不到 /%4；共需%5个地址，只有%6个，还缺%7个</source>
        <translation>qingshu: %1 cannot hold the needs: need %2 (%3) finds no room for its /%4; %5 addresses are needed, %6 available, %7 missing / 基礎網路 %1 放不下全部需求：第%2個需求（%3）分不到 /%4；共需%5個位址，只有%6個，還缺%7個</translation>
    </message>
    <message>
        <source> (a /%1 would hold them / 至少需要 /%1)</source>
        <translation> (a /%1 would hold them / 至少需要 /%1)</translation>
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
分級式IPv4子網路切割工具（圖形介面）。

  --help     print this help and exit / 顯示本說明並結束
  --version  print the version and exit / 顯示版本並結束
  --language zh_CN|zh_TW|en
             the interface&apos;s language for this run / 本次執行的介面語言
  PLAN-FILE  open a plan by hosts (.qsplan) / 開啟可變長度子網路規劃檔案
  --vlsm     plan subnets by hosts and print them as CSV, no window needed
             依主機數規劃子網路並以CSV輸出，不需圖形介面
             NETWORK: a.b.c.d/len or &quot;a.b.c.d MASK&quot;; NEED: HOSTS or NAME=HOSTS
             網路：a.b.c.d/長度 或 &quot;a.b.c.d 遮罩&quot;；需求：主機數 或 名稱=主機數
  --p2p31    with --vlsm: needs of one or two hosts take a /31 (RFC 3021)
             與 --vlsm 一起使用：一至兩台主機的需求使用 /31

--vlsm exits with 0 when planned, 1 when the needs do not fit, 2 for a malformed
command line. / --vlsm 規劃成功時傳回0，放不下時傳回1，命令列有誤時傳回2。

</translation>
    </message>
    <message>
        <source>Started without options, it opens its main window. See man qingshu.
不带选项启动时打开主窗口。详见 man qingshu。
</source>
        <translation>Started without options, it opens its main window. See man qingshu.
不加選項啟動時開啟主視窗。詳見 man qingshu。
</translation>
    </message>
    <message>
        <source>Started without options, it opens its main window, as 青枢 in the Start menu does.
不带选项启动时打开主窗口，与“开始”菜单中的“青枢”相同。
</source>
        <translation>Started without options, it opens its main window, as 青樞 in the Start menu does.
不加選項啟動時開啟主視窗，與「開始」功能表中的「青樞」相同。
</translation>
    </message>
    <message>
        <source>qingshu: 无法启动 qingshu.exe，它应与 qingshu.com 在同一文件夹中。/ qingshu.exe, which belongs beside qingshu.com, could not be started.
</source>
        <translation>qingshu: 無法啟動 qingshu.exe，它應與 qingshu.com 位於同一資料夾中。/ qingshu.exe, which belongs beside qingshu.com, could not be started.
</translation>
    </message>
</context>
<context>
    <name>Texts::Input</name>
    <message>
        <source>输入的内容过长，只保留了前%1个字符！</source>
        <extracomment>%1 is the number of characters the box kept.</extracomment>
        <translation>輸入的內容過長，只保留了前%1個字元！</translation>
    </message>
    <message>
        <source>内存不足，无法粘贴！</source>
        <translation>記憶體不足，無法貼上！</translation>
    </message>
</context>
<context>
    <name>Texts::MainWindow</name>
    <message>
        <source>错误！</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>本程序此处不减2</source>
        <extracomment>The title of the note on not subtracting 2 from the number of subnets.</extracomment>
        <translation>本程式此處不減2</translation>
    </message>
    <message>
        <source>请输入IP地址</source>
        <translation>請輸入IP位址</translation>
    </message>
    <message>
        <source>D类IP不支持划分子网!</source>
        <translation>D類IP不支援子網路切割!</translation>
    </message>
    <message>
        <source>E类IP不支持划分子网!</source>
        <translation>E類IP不支援子網路切割!</translation>
    </message>
    <message>
        <source>请输入合法IP！</source>
        <translation>請輸入合法的IP！</translation>
    </message>
    <message>
        <source>输入的IP不合法！</source>
        <translation>輸入的IP不合法！</translation>
    </message>
    <message>
        <source>输入的子网数过多！划分子网后每网段无可用主机，请重新输入子网数！</source>
        <translation>輸入的子網路數過多！切割後每個網段都沒有可用的主機，請重新輸入子網路數！</translation>
    </message>
    <message>
        <source>请输入大于0的子网数！</source>
        <translation>請輸入大於0的子網路數！</translation>
    </message>
    <message>
        <source>此处存在减2矛盾：RFC规定子网位全0或全1不可用，即子网数应减2。由于IP地址严重不足，所以现在的设备基本都支持子网位全0全1，所以在实际应用中，不必减二</source>
        <translation>此處存在減2的矛盾：RFC規定子網路位元全為0或全為1的子網路不可使用，即子網路數應減2。由於IP位址嚴重不足，現在的設備大多支援子網路位元全0與全1，所以在實際應用中不必減2</translation>
    </message>
    <message>
        <source>暂无内容可复制！</source>
        <translation>目前沒有可複製的內容！</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>已複製到剪貼簿！</translation>
    </message>
    <message>
        <source>子网掩码等信息已经算出，列出所有子网需要较长时间，是否继续？</source>
        <translation>子網路遮罩等資訊已經算出，列出所有子網路需要較長的時間，是否繼續？</translation>
    </message>
    <message>
        <source>暂无内容可保存！</source>
        <translation>目前沒有可儲存的內容！</translation>
    </message>
    <message>
        <source>划分结果已保存到当前目录下\%1，是否查看？</source>
        <extracomment>%1 is the report&apos;s file name.</extracomment>
        <translation>切割結果已儲存到目前資料夾下\%1，是否檢視？</translation>
    </message>
    <message>
        <source>表格已保存到当前目录下\%1，是否查看？</source>
        <extracomment>%1 is the table&apos;s file name.</extracomment>
        <translation>表格已儲存到目前資料夾下\%1，是否檢視？</translation>
    </message>
    <message>
        <source>表格已保存到当前目录下\%1，共%2行（含标题行）。电子表格程序通常只显示前1048576行，即前1048575个子网，其余的不会显示。是否查看？</source>
        <extracomment>%1 is the table&apos;s file name, %2 its number of rows with the header row (more than 1048576).</extracomment>
        <translation>表格已儲存到目前資料夾下\%1，共%2列（含標題列）。試算表程式通常只顯示前1048576列，即前1048575個子網路，其餘的不會顯示。是否檢視？</translation>
    </message>
    <message>
        <source>保存失败！当前目录下的%1是只读文件，不能替换。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>儲存失敗！目前資料夾下的%1是唯讀檔案，無法取代。</translation>
    </message>
    <message>
        <source>保存失败！无法在当前目录下创建文件，该目录可能不允许写入。</source>
        <translation>儲存失敗！無法在目前資料夾下建立檔案，該資料夾可能不允許寫入。</translation>
    </message>
    <message>
        <source>保存失败！写入文件时出错，磁盘可能已满；原有的%1未被改动。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>儲存失敗！寫入檔案時發生錯誤，磁碟可能已滿；原有的%1未被變更。</translation>
    </message>
    <message>
        <source>保存失败！写入文件时出错，磁盘可能已满；%1可能已不完整。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>儲存失敗！寫入檔案時發生錯誤，磁碟可能已滿；%1可能已不完整。</translation>
    </message>
    <message>
        <source>保存失败！当前目录下的%1是一个文件夹，不能用文件替换。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>儲存失敗！目前資料夾下的%1是一個資料夾，無法以檔案取代。</translation>
    </message>
    <message>
        <source>保存失败！当前目录下的%1不是普通文件，不能替换。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>儲存失敗！目前資料夾下的%1不是一般檔案，無法取代。</translation>
    </message>
    <message>
        <source>保存失败！当前目录下的%1是其他用户建立的链接，为安全起见不沿链接保存。</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>儲存失敗！目前資料夾下的%1是其他使用者建立的連結，為了安全不會沿著連結儲存。</translation>
    </message>
    <message>
        <source>保存失败！当前目录已不存在（可能已被删除）。</source>
        <translation>儲存失敗！目前資料夾已不存在（可能已被刪除）。</translation>
    </message>
    <message>
        <source>无法启动文本编辑器查看%1！</source>
        <extracomment>%1 is the report&apos;s file name.</extracomment>
        <translation>無法啟動文字編輯器檢視%1！</translation>
    </message>
    <message>
        <source>无法启动程序查看%1！</source>
        <extracomment>%1 is the table&apos;s file name.</extracomment>
        <translation>無法啟動程式檢視%1！</translation>
    </message>
    <message>
        <source>保存失败！%1正被其他程序打开（例如在Excel或WPS中），不能写入。请先在该程序中关闭它，再重新保存。</source>
        <translation>儲存失敗！%1正被其他程式開啟（例如在Excel或WPS中），無法寫入。請先在該程式中關閉它，再重新儲存。</translation>
    </message>
    <message>
        <source>保存失败！文件超出了系统允许本程序写入的大小（文件大小限制）；原有的%1未被改动。</source>
        <translation>儲存失敗！檔案超出了系統允許本程式寫入的大小（檔案大小限制）；原有的%1未被變更。</translation>
    </message>
    <message>
        <source>保存失败！%1属于其他用户，所在的共享目录只允许文件的所有者替换它。</source>
        <translation>儲存失敗！%1屬於其他使用者，所在的共用資料夾只允許檔案的擁有者取代它。</translation>
    </message>
    <message>
        <source>保存失败！内存不足；原有的%1未被改动。</source>
        <translation>儲存失敗！記憶體不足；原有的%1未被變更。</translation>
    </message>
    <message>
        <source>保存失败！磁盘上已没有可用的文件索引节点（inode），无法创建新文件。请删除一些文件后再保存。</source>
        <translation>儲存失敗！磁碟上已沒有可用的檔案索引節點（inode），無法建立新檔案。請刪除一些檔案後再儲存。</translation>
    </message>
    <message>
        <source>保存失败！磁盘已满，无法创建新文件。</source>
        <translation>儲存失敗！磁碟已滿，無法建立新檔案。</translation>
    </message>
    <message>
        <source>保存失败！无法在当前目录下创建文件，该目录可能不允许写入。是否将%1保存到其他位置？</source>
        <translation>儲存失敗！無法在目前資料夾下建立檔案，該資料夾可能不允許寫入。是否將%1儲存到其他位置？</translation>
    </message>
    <message>
        <source>保存到其他位置</source>
        <translation>儲存到其他位置</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>文字檔案 (*.txt)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>划分结果已保存到%1，是否查看？</source>
        <translation>切割結果已儲存到%1，是否檢視？</translation>
    </message>
    <message>
        <source>表格已保存到%1，是否查看？</source>
        <translation>表格已儲存到%1，是否檢視？</translation>
    </message>
    <message>
        <source>表格已保存到%1，共%2行（含标题行）。电子表格程序通常只显示前1048576行，即前1048575个子网，其余的不会显示。是否查看？</source>
        <translation>表格已儲存到%1，共%2列（含標題列）。試算表程式通常只顯示前1048576列，即前1048575個子網路，其餘的不會顯示。是否檢視？</translation>
    </message>
    <message>
        <source>保存失败！%1是只读文件，不能替换。</source>
        <translation>儲存失敗！%1是唯讀檔案，無法取代。</translation>
    </message>
    <message>
        <source>保存失败！无法在所选目录下创建文件，该目录可能不允许写入。</source>
        <translation>儲存失敗！無法在所選資料夾下建立檔案，該資料夾可能不允許寫入。</translation>
    </message>
    <message>
        <source>保存失败！%1是一个文件夹，不能用文件替换。</source>
        <translation>儲存失敗！%1是一個資料夾，無法用檔案取代。</translation>
    </message>
    <message>
        <source>保存失败！%1不是普通文件，不能替换。</source>
        <translation>儲存失敗！%1不是一般檔案，無法取代。</translation>
    </message>
    <message>
        <source>保存失败！%1的路径中有其他用户建立的链接，为安全起见不沿链接保存。</source>
        <translation>儲存失敗！%1的路徑中有其他使用者建立的連結，為了安全不會沿著連結儲存。</translation>
    </message>
    <message>
        <source>保存失败！所选目录已不存在（可能已被删除）。</source>
        <translation>儲存失敗！所選資料夾已不存在（可能已被刪除）。</translation>
    </message>
    <message>
        <source>请先计算，再查看计算过程！</source>
        <translation>請先計算，再檢視計算過程！</translation>
    </message>
</context>
<context>
    <name>Texts::Maker</name>
    <message>
        <source>青枢v%1  %2 出品</source>
        <extracomment>%1 is the version, %2 the maker&apos;s name.</extracomment>
        <translation>青樞v%1  %2 出品</translation>
    </message>
    <message>
        <source>版权所有 © 2013 %1</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>版權所有 © 2013 %1</translation>
    </message>
    <message>
        <source>邮箱：%1</source>
        <extracomment>%1 is the maker&apos;s e-mail address.</extracomment>
        <translation>信箱：%1</translation>
    </message>
    <message>
        <source>网站：%1</source>
        <extracomment>%1 is the maker&apos;s web site (its host name).</extracomment>
        <translation>網站：%1</translation>
    </message>
    <message>
        <source>点此访问%1</source>
        <extracomment>The site link&apos;s tooltip; %1 is the site&apos;s host name.</extracomment>
        <translation>按此造訪%1</translation>
    </message>
</context>
<context>
    <name>Texts::MaskConverterWindow</name>
    <message>
        <source>错误！</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>请输入掩码位数！</source>
        <translation>請輸入遮罩位元數！</translation>
    </message>
</context>
<context>
    <name>Texts::PlanReport</name>
    <message>
        <source>可变长子网规划</source>
        <translation>可變長度子網路規劃</translation>
    </message>
    <message>
        <source>基础网络：</source>
        <translation>基礎網路：</translation>
    </message>
    <message>
        <source>（%1个地址）</source>
        <translation>（%1個位址）</translation>
    </message>
    <message>
        <source>两台主机的需求使用/31（点对点链路）：</source>
        <translation>兩台主機的需求使用/31（點對點連結）：</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>子网数：</source>
        <translation>子網路數：</translation>
    </message>
    <message>
        <source>已用地址：</source>
        <translation>已用位址：</translation>
    </message>
    <message>
        <source>未用地址：</source>
        <translation>未用位址：</translation>
    </message>
    <message>
        <source>使用率：</source>
        <translation>使用率：</translation>
    </message>
    <message>
        <source>以下是所有子网:</source>
        <translation>以下是所有子網路:</translation>
    </message>
    <message>
        <source>未使用的地址块:</source>
        <translation>未使用的位址區塊:</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>（無）</translation>
    </message>
</context>
<context>
    <name>Texts::PlanTable</name>
    <message>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>需要主机数</source>
        <translation>需要主機數</translation>
    </message>
    <message>
        <source>可用主机数</source>
        <translation>可用主機數</translation>
    </message>
    <message>
        <source>网络地址</source>
        <translation>網路位址</translation>
    </message>
    <message>
        <source>前缀长度</source>
        <translation>首碼長度</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>第一个可用地址</source>
        <translation>第一個可用位址</translation>
    </message>
    <message>
        <source>最后一个可用地址</source>
        <translation>最後一個可用位址</translation>
    </message>
    <message>
        <source>广播地址</source>
        <translation>廣播位址</translation>
    </message>
    <message>
        <source>剩余主机数</source>
        <translation>剩餘主機數</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>（未使用）</source>
        <translation>（未使用）</translation>
    </message>
</context>
<context>
    <name>Texts::Planner</name>
    <message>
        <source>可变长子网规划</source>
        <translation>可變長度子網路規劃</translation>
    </message>
    <message>
        <source>%1 - 可变长子网规划</source>
        <translation>%1 - 可變長度子網路規劃</translation>
    </message>
    <message>
        <source>错误！</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>请输入基础网络，如 192.168.10.0/24 或 192.168.10.0 255.255.255.0！</source>
        <translation>請輸入基礎網路，如 192.168.10.0/24 或 192.168.10.0 255.255.255.0！</translation>
    </message>
    <message>
        <source>“%1”不是有效的网络！请输入如 192.168.10.0/24 或 192.168.10.0 255.255.255.0 的网络。</source>
        <translation>「%1」不是有效的網路！請輸入如 192.168.10.0/24 或 192.168.10.0 255.255.255.0 的網路。</translation>
    </message>
    <message>
        <source>%1 的主机位不全为0，不是网络地址。是否改用它所在的网络 %2？</source>
        <translation>%1 的主機位元不全為0，不是網路位址。是否改用它所在的網路 %2？</translation>
    </message>
    <message>
        <source>请至少添加一行主机需求！</source>
        <translation>請至少新增一列主機需求！</translation>
    </message>
    <message>
        <source>第%1行</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>第%1行（%2）</source>
        <translation>第%1列（%2）</translation>
    </message>
    <message>
        <source>粘贴内容的第%1行</source>
        <translation>貼上內容的第%1行</translation>
    </message>
    <message>
        <source>%1的名称过长，最多%2个字符！</source>
        <translation>%1的名稱過長，最多%2個字元！</translation>
    </message>
    <message>
        <source>%1的名称含有制表符、换行符等控制字符！</source>
        <translation>%1的名稱含有定位字元、換行字元等控制字元！</translation>
    </message>
    <message>
        <source>%1的备注过长，最多%2个字符！</source>
        <translation>%1的備註過長，最多%2個字元！</translation>
    </message>
    <message>
        <source>%1的备注含有制表符、换行符等控制字符！</source>
        <translation>%1的備註含有定位字元、換行字元等控制字元！</translation>
    </message>
    <message>
        <source>%1：请输入需要的主机数！</source>
        <translation>%1：請輸入需要的主機數！</translation>
    </message>
    <message>
        <source>%1的主机数“%2”不是整数！请输入1到%3之间的整数。</source>
        <translation>%1的主機數「%2」不是整數！請輸入1到%3之間的整數。</translation>
    </message>
    <message>
        <source>%1的主机数为0！请输入1到%2之间的整数。</source>
        <translation>%1的主機數為0！請輸入1到%2之間的整數。</translation>
    </message>
    <message>
        <source>%1的主机数“%2”超出范围！请输入1到%3之间的整数。</source>
        <translation>%1的主機數「%2」超出範圍！請輸入1到%3之間的整數。</translation>
    </message>
    <message>
        <source>%1需要%2台主机，超过了基础网络 %3 最多能容纳的%4台！</source>
        <translation>%1需要%2台主機，超過了基礎網路 %3 最多能容納的%4台！</translation>
    </message>
    <message>
        <source>基础网络 %1 放不下全部需求：按从大到小的顺序分配时，%2需要的 /%3（%4个地址）已没有空间。全部需求共需%5个地址，基础网络只有%6个，还缺%7个地址。</source>
        <translation>基礎網路 %1 放不下全部需求：依從大到小的順序分配時，%2需要的 /%3（%4個位址）已沒有空間。全部需求共需%5個位址，基礎網路只有%6個，還缺%7個位址。</translation>
    </message>
    <message>
        <source>至少需要一个 /%1 的网络。</source>
        <translation>至少需要一個 /%1 的網路。</translation>
    </message>
    <message>
        <source>主机需求最多%1行！</source>
        <translation>主機需求最多%1列！</translation>
    </message>
    <message>
        <source>%1应为“名称&lt;Tab&gt;主机数”或“名称&lt;Tab&gt;主机数&lt;Tab&gt;备注”！</source>
        <translation>%1應為「名稱&lt;Tab&gt;主機數」或「名稱&lt;Tab&gt;主機數&lt;Tab&gt;備註」！</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的文字！</source>
        <translation>剪貼簿中沒有可貼上的文字！</translation>
    </message>
    <message>
        <source>剪贴板中的文字过多（最多%1个字符），未粘贴！</source>
        <translation>剪貼簿中的文字過多（最多%1個字元），未貼上！</translation>
    </message>
    <message>
        <source>已用地址：%1&#x3000;未用地址：%2&#x3000;使用率：%3%</source>
        <translation>已用位址：%1&#x3000;未用位址：%2&#x3000;使用率：%3%</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>暂无规划结果可复制！</source>
        <translation>目前沒有規劃結果可複製！</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>已複製到剪貼簿！</translation>
    </message>
    <message>
        <source>暂无规划结果可保存！</source>
        <translation>目前沒有規劃結果可儲存！</translation>
    </message>
    <message>
        <source>规划已修改但尚未保存。关闭后所做的修改将丢失，是否仍要关闭？</source>
        <translation>規劃已修改但尚未儲存。關閉後所做的修改將遺失，是否仍要關閉？</translation>
    </message>
    <message>
        <source>规划已修改但尚未保存。打开其他规划后所做的修改将丢失，是否继续？</source>
        <translation>規劃已修改但尚未儲存。開啟其他規劃後所做的修改將遺失，是否繼續？</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>主机数</source>
        <translation>主機數</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>添加行(&amp;A)</source>
        <translation>新增列(&amp;A)</translation>
    </message>
    <message>
        <source>删除行(&amp;D)</source>
        <translation>刪除列(&amp;D)</translation>
    </message>
    <message>
        <source>上移(&amp;U)</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>下移(&amp;N)</source>
        <translation>下移(&amp;N)</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>需要主机数</source>
        <translation>需要主機數</translation>
    </message>
    <message>
        <source>可用主机数</source>
        <translation>可用主機數</translation>
    </message>
    <message>
        <source>网络地址/前缀</source>
        <translation>網路位址/首碼</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>第一个可用地址</source>
        <translation>第一個可用位址</translation>
    </message>
    <message>
        <source>最后一个可用地址</source>
        <translation>最後一個可用位址</translation>
    </message>
    <message>
        <source>广播地址</source>
        <translation>廣播位址</translation>
    </message>
    <message>
        <source>剩余主机数</source>
        <translation>剩餘主機數</translation>
    </message>
    <message>
        <source>复制结果(&amp;C)</source>
        <translation>複製結果(&amp;C)</translation>
    </message>
    <message>
        <source>保存报告(&amp;T)...</source>
        <translation>儲存報告(&amp;T)...</translation>
    </message>
    <message>
        <source>导出表格(&amp;E)...</source>
        <translation>匯出表格(&amp;E)...</translation>
    </message>
    <message>
        <source>打开规划</source>
        <translation>開啟規劃</translation>
    </message>
    <message>
        <source>保存规划</source>
        <translation>儲存規劃</translation>
    </message>
    <message>
        <source>保存规划报告</source>
        <translation>儲存規劃報告</translation>
    </message>
    <message>
        <source>导出表格</source>
        <translation>匯出表格</translation>
    </message>
    <message>
        <source>青枢规划文件 (*.qsplan)</source>
        <translation>青樞規劃檔案 (*.qsplan)</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>文字檔案 (*.txt)</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV 表格 (*.csv)</translation>
    </message>
    <message>
        <source>子网规划.qsplan</source>
        <translation>子網路規劃.qsplan</translation>
    </message>
    <message>
        <source>子网规划.txt</source>
        <translation>子網路規劃.txt</translation>
    </message>
    <message>
        <source>子网规划.csv</source>
        <translation>子網路規劃.csv</translation>
    </message>
    <message>
        <source>规划报告已保存到%1，是否查看？</source>
        <translation>規劃報告已儲存到%1，是否檢視？</translation>
    </message>
    <message>
        <source>表格已保存到%1，是否查看？</source>
        <translation>表格已儲存到%1，是否檢視？</translation>
    </message>
    <message>
        <source>无法启动程序查看%1！</source>
        <translation>無法啟動程式檢視%1！</translation>
    </message>
    <message>
        <source>保存失败！%1是只读文件，不能替换。</source>
        <translation>儲存失敗！%1是唯讀檔案，無法取代。</translation>
    </message>
    <message>
        <source>保存失败！无法在%1所在的文件夹中创建文件，该文件夹可能不允许写入。</source>
        <translation>儲存失敗！無法在%1所在的資料夾中建立檔案，該資料夾可能不允許寫入。</translation>
    </message>
    <message>
        <source>保存失败！写入文件时出错，磁盘可能已满；原有的%1未被改动。</source>
        <translation>儲存失敗！寫入檔案時發生錯誤，磁碟可能已滿；原有的%1未被變更。</translation>
    </message>
    <message>
        <source>保存失败！写入文件时出错，磁盘可能已满；%1可能已不完整。</source>
        <translation>儲存失敗！寫入檔案時發生錯誤，磁碟可能已滿；%1可能已不完整。</translation>
    </message>
    <message>
        <source>保存失败！%1是一个文件夹，不能用文件替换。</source>
        <translation>儲存失敗！%1是一個資料夾，無法用檔案取代。</translation>
    </message>
    <message>
        <source>保存失败！%1不是普通文件，不能替换。</source>
        <translation>儲存失敗！%1不是一般檔案，無法取代。</translation>
    </message>
    <message>
        <source>保存失败！%1是其他用户建立的链接，为安全起见不沿链接保存。</source>
        <translation>儲存失敗！%1是其他使用者建立的連結，為了安全不會沿著連結儲存。</translation>
    </message>
    <message>
        <source>保存失败！%1所在的文件夹已不存在（可能已被删除）。</source>
        <translation>儲存失敗！%1所在的資料夾已不存在（可能已被刪除）。</translation>
    </message>
    <message>
        <source>规划过大（%1字节），超过了规划文件的上限%2字节，无法保存！请减少行数或缩短备注。</source>
        <translation>規劃過大（%1位元組），超過了規劃檔案的上限%2位元組，無法儲存！請減少列數或縮短備註。</translation>
    </message>
    <message>
        <source>当前的规划未作改动。</source>
        <translation>目前的規劃未作變更。</translation>
    </message>
    <message>
        <source>无法打开%1！文件可能不存在或没有读取权限。</source>
        <translation>無法開啟%1！檔案可能不存在或沒有讀取權限。</translation>
    </message>
    <message>
        <source>%1不是普通文件，不能作为规划文件打开！</source>
        <translation>%1不是一般檔案，不能作為規劃檔案開啟！</translation>
    </message>
    <message>
        <source>%1过大，规划文件最大为%2字节，未打开！</source>
        <translation>%1過大，規劃檔案最大為%2位元組，未開啟！</translation>
    </message>
    <message>
        <source>%1不是青枢的规划文件！</source>
        <translation>%1不是青樞的規劃檔案！</translation>
    </message>
    <message>
        <source>%1已损坏（第%2行有错误），无法打开！</source>
        <translation>%1已損壞（第%2行有錯誤），無法開啟！</translation>
    </message>
    <message>
        <source>%1已损坏，无法打开！</source>
        <translation>%1已損壞，無法開啟！</translation>
    </message>
    <message>
        <source>%1不完整（在第%2行意外结束），可能未完整保存，无法打开！</source>
        <translation>%1不完整（在第%2行意外結束），可能未完整儲存，無法開啟！</translation>
    </message>
    <message>
        <source>%1由较新版本的青枢保存（规划文件格式版本%2），本版本只能打开格式版本%3及以前的文件。请更新青枢后再打开。</source>
        <translation>%1由較新版本的青樞儲存（規劃檔案格式版本%2），本版本只能開啟格式版本%3及以前的檔案。請更新青樞後再開啟。</translation>
    </message>
    <message>
        <source>%1中的主机需求超过%2行，无法打开！</source>
        <translation>%1中的主機需求超過%2列，無法開啟！</translation>
    </message>
    <message>
        <source>%1中的基础网络不是有效的网络地址，无法打开！</source>
        <translation>%1中的基礎網路不是有效的網路位址，無法開啟！</translation>
    </message>
    <message>
        <source>%1中第%2行的名称过长（最多%3个字符）或含有控制字符，无法打开！</source>
        <translation>%1中第%2列的名稱過長（最多%3個字元）或含有控制字元，無法開啟！</translation>
    </message>
    <message>
        <source>%1中第%2行的备注过长（最多%3个字符）或含有控制字符，无法打开！</source>
        <translation>%1中第%2列的備註過長（最多%3個字元）或含有控制字元，無法開啟！</translation>
    </message>
    <message>
        <source>%1中第%2行的主机数超出范围（应为1到%3之间的整数），无法打开！</source>
        <translation>%1中第%2列的主機數超出範圍（應為1到%3之間的整數），無法開啟！</translation>
    </message>
    <message>
        <source>%1中第%2行缺少主机数，无法打开！</source>
        <translation>%1中第%2列缺少主機數，無法開啟！</translation>
    </message>
    <message>
        <source>%1中缺少基础网络或主机需求，无法打开！</source>
        <translation>%1中缺少基礎網路或主機需求，無法開啟！</translation>
    </message>
    <message>
        <source>计算过程(&amp;S)</source>
        <translation>計算過程(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Texts::Report</name>
    <message>
        <source>子网划分结果.txt</source>
        <extracomment>The report&apos;s file name, written into the current directory.</extracomment>
        <translation>子網路切割結果.txt</translation>
    </message>
    <message>
        <source>青枢v%1  更多作品请访问%2</source>
        <extracomment>%1 is the version, %2 the maker&apos;s web address.</extracomment>
        <translation>青樞v%1  更多作品請造訪%2</translation>
    </message>
    <message>
        <source>%1是%2类IP地址</source>
        <extracomment>%1 is the network&apos;s address, %2 its class letter (A, B or C).</extracomment>
        <translation>%1是%2類IP位址</translation>
    </message>
    <message>
        <source>要划分的子网数为：</source>
        <extracomment>Each of these captions is followed by its number.</extracomment>
        <translation>要切割的子網路數：</translation>
    </message>
    <message>
        <source>划分后的子网掩码为：</source>
        <translation>切割後的子網路遮罩：</translation>
    </message>
    <message>
        <source>每网段最多主机数为：</source>
        <translation>每網段最多主機數：</translation>
    </message>
    <message>
        <source>子网位数：</source>
        <translation>子網路位元數：</translation>
    </message>
    <message>
        <source>子网最多：</source>
        <translation>子網路最多：</translation>
    </message>
    <message>
        <source>（本程序在计算子网时不减2，即启用子网位全0和全1）</source>
        <translation>（本程式計算子網路時不減2，即啟用子網路位元全0與全1）</translation>
    </message>
    <message>
        <source>主机位数：</source>
        <translation>主機位元數：</translation>
    </message>
    <message>
        <source>主机最多：</source>
        <translation>主機最多：</translation>
    </message>
    <message>
        <source>以下是所有子网:</source>
        <translation>以下是所有子網路:</translation>
    </message>
</context>
<context>
    <name>Texts::Steps</name>
    <message>
        <source>%1，%2 个子网</source>
        <translation>%1，%2 個子網路</translation>
    </message>
    <message>
        <source>计算过程 — %1</source>
        <translation>計算過程 — %1</translation>
    </message>
    <message>
        <source>计算过程 — 第 %1 个子网（%2）</source>
        <translation>計算過程 — 第 %1 個子網路（%2）</translation>
    </message>
    <message>
        <source>计算过程 — %1（无法划分）</source>
        <translation>計算過程 — %1（無法切割）</translation>
    </message>
    <message>
        <source>%1 台主机，%2</source>
        <translation>%1 台主機，%2</translation>
    </message>
    <message>
        <source>%1：%2 台主机，%3</source>
        <translation>%1：%2 台主機，%3</translation>
    </message>
    <message>
        <source>二进制位</source>
        <translation>二進位位元</translation>
    </message>
    <message>
        <source>每行二进制下面一行标出各位的作用：</source>
        <translation>每行二進位下面一行標出各位元的作用：</translation>
    </message>
    <message>
        <source>%1 为%2</source>
        <translation>%1 為%2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>。</source>
        <translation>。</translation>
    </message>
    <message>
        <source>网络位</source>
        <translation>網路位元</translation>
    </message>
    <message>
        <source>子网位</source>
        <translation>子網路位元</translation>
    </message>
    <message>
        <source>主机位</source>
        <translation>主機位元</translation>
    </message>
    <message>
        <source>前 %1 位是网络位，接着 %2 位是子网位，最后 %3 位是主机位。</source>
        <translation>前 %1 位元是網路位元，接著 %2 位元是子網路位元，最後 %3 位元是主機位元。</translation>
    </message>
    <message>
        <source>前 %1 位是网络位，没有子网位，最后 %2 位是主机位。</source>
        <translation>前 %1 位元是網路位元，沒有子網路位元，最後 %2 位元是主機位元。</translation>
    </message>
    <message>
        <source>网络号 %1：</source>
        <translation>網路號 %1：</translation>
    </message>
    <message>
        <source>基础网络 %1：</source>
        <translation>基礎網路 %1：</translation>
    </message>
    <message>
        <source>子网掩码 %1：</source>
        <translation>子網路遮罩 %1：</translation>
    </message>
    <message>
        <source>子网的网络地址 %1：</source>
        <translation>子網路的網路位址 %1：</translation>
    </message>
    <message>
        <source>广播地址 %1：</source>
        <translation>廣播位址 %1：</translation>
    </message>
    <message>
        <source>第一个可用地址 %1：</source>
        <translation>第一個可用位址 %1：</translation>
    </message>
    <message>
        <source>最后一个可用地址 %1：</source>
        <translation>最後一個可用位址 %1：</translation>
    </message>
    <message>
        <source>计算步骤</source>
        <translation>計算步驟</translation>
    </message>
    <message>
        <source>%1（即 %2）</source>
        <translation>%1（即 %2）</translation>
    </message>
    <message>
        <source>判断类别：第一个八位组 %1 的二进制是 %2，以 %3 开头，在 %4～%5 之间，是 %6 类地址。</source>
        <translation>判斷類別：第一個八位元組 %1 的二進位是 %2，以 %3 開頭，在 %4～%5 之間，是 %6 類位址。</translation>
    </message>
    <message>
        <source>%1 类的默认子网掩码是 %2（/%3），即 %3 位网络位、%4 位主机位。</source>
        <translation>%1 類的預設子網路遮罩是 %2（/%3），即 %3 位元網路位元、%4 位元主機位元。</translation>
    </message>
    <message>
        <source>D 类地址用于组播，不分网络位和主机位，不能划分子网。</source>
        <translation>D 類位址用於多點傳送，不分網路位元和主機位元，不能切割子網路。</translation>
    </message>
    <message>
        <source>E 类地址留作实验用，不分网络位和主机位，不能划分子网。</source>
        <translation>E 類位址保留作實驗用，不分網路位元和主機位元，不能切割子網路。</translation>
    </message>
    <message>
        <source>网络号：%1 类取前 %2 个八位组作网络号，得 %3。</source>
        <translation>網路號：%1 類取前 %2 個八位元組作網路號，得 %3。</translation>
    </message>
    <message>
        <source>键入的 %1 中，%2 属于主机部分，划分子网时按 0 计。</source>
        <translation>輸入的 %1 中，%2 屬於主機部分，切割子網路時以 0 計。</translation>
    </message>
    <message>
        <source>子网位数：要划分 N = 1 个子网，2^0 = 1 ≥ 1，所以 n = 0，不借位，这个子网就是原网络。</source>
        <translation>子網路位元數：要切割 N = 1 個子網路，2^0 = 1 ≥ 1，所以 n = 0，不借位元，這個子網路就是原網路。</translation>
    </message>
    <message>
        <source>子网位数：要划分 N = %1 个子网，取满足 2^n ≥ N 的最小 n：2^%2 = %3 &lt; %1 ≤ 2^%4 = %5，所以 n = %4。</source>
        <translation>子網路位元數：要切割 N = %1 個子網路，取滿足 2^n ≥ N 的最小 n：2^%2 = %3 &lt; %1 ≤ 2^%4 = %5，所以 n = %4。</translation>
    </message>
    <message>
        <source>借 %1 位主机位作子网位，得 2^%1 = %2 个子网。</source>
        <translation>借 %1 位元主機位元作子網路位元，得 2^%1 = %2 個子網路。</translation>
    </message>
    <message>
        <source>新的子网掩码：前缀 /%1 + %2 = /%3，逐个八位组写出：%4，即 %5。</source>
        <translation>新的子網路遮罩：首碼 /%1 + %2 = /%3，逐個八位元組寫出：%4，即 %5。</translation>
    </message>
    <message>
        <source>主机位数：h = 32 − %1 = %2，每个子网有 2^%2 = %3 个地址，去掉主机位全 0 的网络地址和全 1 的广播地址，可用主机 2^%2 − 2 = %4 台。</source>
        <translation>主機位元數：h = 32 − %1 = %2，每個子網路有 2^%2 = %3 個位址，去掉主機位元全 0 的網路位址和全 1 的廣播位址，可用主機 2^%2 − 2 = %4 台。</translation>
    </message>
    <message>
        <source>第 %1 个子网的网络地址 = 网络号 + (%1 − 1) × 2^%2 = %3 + %4 = %5</source>
        <translation>第 %1 個子網路的網路位址 = 網路號 + (%1 − 1) × 2^%2 = %3 + %4 = %5</translation>
    </message>
    <message>
        <source>，子网位 %1 是 %2 − 1 = %3 的 %4 位二进制</source>
        <translation>，子網路位元 %1 是 %2 − 1 = %3 的 %4 位元二進位</translation>
    </message>
    <message>
        <source>广播地址 = 下一个子网的网络地址 − 1 = %1 − 1 = %2（主机位全为 1）。</source>
        <translation>廣播位址 = 下一個子網路的網路位址 − 1 = %1 − 1 = %2（主機位元全為 1）。</translation>
    </message>
    <message>
        <source>广播地址 = 紧接其后的地址 − 1 = %1 − 1 = %2（主机位全为 1）。</source>
        <translation>廣播位址 = 緊接其後的位址 − 1 = %1 − 1 = %2（主機位元全為 1）。</translation>
    </message>
    <message>
        <source>广播地址 = 网络地址 + 2^%1 − 1 = %2（主机位全为 1）。</source>
        <translation>廣播位址 = 網路位址 + 2^%1 − 1 = %2（主機位元全為 1）。</translation>
    </message>
    <message>
        <source>第一个可用地址 = 网络地址 + 1 = %1，最后一个可用地址 = 广播地址 − 1 = %2。</source>
        <translation>第一個可用位址 = 網路位址 + 1 = %1，最後一個可用位址 = 廣播位址 − 1 = %2。</translation>
    </message>
    <message>
        <source>/31 的两个地址 %1 和 %2 都可用（点对点链路，RFC 3021），没有网络地址和广播地址。</source>
        <translation>/31 的兩個位址 %1 和 %2 都可用（點對點連結，RFC 3021），沒有網路位址和廣播位址。</translation>
    </message>
    <message>
        <source>旁注：只要 1 个子网时不借位，不涉及子网位全 0 和全 1 的子网。</source>
        <translation>旁註：只要 1 個子網路時不借位元，不涉及子網路位元全 0 和全 1 的子網路。</translation>
    </message>
    <message>
        <source>旁注（另一种算法）：按 RFC 的规定，子网位全 0 和全 1 的两个子网不可用，子网数要减 2。</source>
        <translation>旁註（另一種算法）：依 RFC 的規定，子網路位元全 0 和全 1 的兩個子網路不可用，子網路數要減 2。</translation>
    </message>
    <message>
        <source>借 %1 位时有 2^%1 − 2 = %2 个可用子网，N = %3 仍然够用。</source>
        <translation>借 %1 位元時有 2^%1 − 2 = %2 個可用子網路，N = %3 仍然夠用。</translation>
    </message>
    <message>
        <source>借 %1 位时只有 2^%1 − 2 = %2 个可用子网，不够 N = %3 个，要借 %4 位（2^%4 − 2 = %5 ≥ %3），子网掩码为 /%6。</source>
        <translation>借 %1 位元時只有 2^%1 − 2 = %2 個可用子網路，不夠 N = %3 個，要借 %4 位元（2^%4 − 2 = %5 ≥ %3），子網路遮罩為 /%6。</translation>
    </message>
    <message>
        <source>借 %1 位时只有 2^%1 − 2 = %2 个可用子网，不够 N = %3 个；要借 %4 位（2^%4 − 2 = %5 ≥ %3），但 %6 类最多借 %7 位，这样划分不了。</source>
        <translation>借 %1 位元時只有 2^%1 − 2 = %2 個可用子網路，不夠 N = %3 個；要借 %4 位元（2^%4 − 2 = %5 ≥ %3），但 %6 類最多借 %7 位元，這樣切割不了。</translation>
    </message>
    <message>
        <source>现在的设备基本都支持子网位全 0 和全 1，本程序不减 2（见“注!”按钮）。</source>
        <translation>現在的設備大多支援子網路位元全 0 和全 1，本程式不減 2（見「註!」按鈕）。</translation>
    </message>
    <message>
        <source>第 %1 个八位组 %2 大于 255：一个八位组只有 8 位，最大是 11111111 = 255，所以这不是合法的 IP 地址。</source>
        <translation>第 %1 個八位元組 %2 大於 255：一個八位元組只有 8 位元，最大是 11111111 = 255，所以這不是合法的 IP 位址。</translation>
    </message>
    <message>
        <source>%1 类有 %2 位主机位，每个子网至少要留 2 位主机位（2^2 − 2 = 2 台主机；只留 1 位时 2^1 − 2 = 0 台），所以最多借 %2 − 2 = %3 位，最多 2^%3 = %4 个子网。</source>
        <translation>%1 類有 %2 位元主機位元，每個子網路至少要留 2 位元主機位元（2^2 − 2 = 2 台主機；只留 1 位元時 2^1 − 2 = 0 台），所以最多借 %2 − 2 = %3 位元，最多 2^%3 = %4 個子網路。</translation>
    </message>
    <message>
        <source>N = %1 &gt; %2，子网数过多，无法划分。</source>
        <translation>N = %1 &gt; %2，子網路數過多，無法切割。</translation>
    </message>
    <message>
        <source>主机位数：需要 %1 台主机，取满足 2^h − 2 ≥ %1 的最小 h：2^%2 − 2 = %3 &lt; %1 ≤ 2^%4 − 2 = %5，所以 h = %4。</source>
        <translation>主機位元數：需要 %1 台主機，取滿足 2^h − 2 ≥ %1 的最小 h：2^%2 − 2 = %3 &lt; %1 ≤ 2^%4 − 2 = %5，所以 h = %4。</translation>
    </message>
    <message>
        <source>每块至少留 2 位主机位，最小的块是 /30。</source>
        <translation>每個區塊至少留 2 位元主機位元，最小的區塊是 /30。</translation>
    </message>
    <message>
        <source>主机位数：需要 %1 台主机，按点对点链路用 /31：h = 1，2^1 = 2 个地址都可用（RFC 3021）。</source>
        <translation>主機位元數：需要 %1 台主機，依點對點連結用 /31：h = 1，2^1 = 2 個位址都可用（RFC 3021）。</translation>
    </message>
    <message>
        <source>前缀：32 − %1 = /%2，子网掩码逐个八位组写出：%3，即 %4。</source>
        <translation>首碼：32 − %1 = /%2，子網路遮罩逐個八位元組寫出：%3，即 %4。</translation>
    </message>
    <message>
        <source>地址块：每块 2^%1 = %2 个地址；%3 距基础网络 %4 的起点 %5 个地址，%6 ÷ %2 = %7，是第 %8 个 /%9 块。</source>
        <translation>位址區塊：每塊 2^%1 = %2 個位址；%3 距基礎網路 %4 的起點 %5 個位址，%6 ÷ %2 = %7，是第 %8 個 /%9 區塊。</translation>
    </message>
</context>
<context>
    <name>Texts::SubnetList</name>
    <message>
        <source>复制(&amp;C)</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>子网详情(&amp;D)</source>
        <translation>子網路詳細資料(&amp;D)</translation>
    </message>
    <message>
        <source>查找(&amp;F)...</source>
        <translation>尋找(&amp;F)...</translation>
    </message>
    <message>
        <source>导出表格(&amp;E)</source>
        <translation>匯出表格(&amp;E)</translation>
    </message>
    <message>
        <source>%1 – %2，广播 %3</source>
        <extracomment>%1 is the first usable host, %2 the last, %3 the broadcast address.</extracomment>
        <translation>%1 – %2，廣播 %3</translation>
    </message>
    <message>
        <source>第 %1 个，共 %2 个</source>
        <extracomment>%1 is the subnet&apos;s number, %2 the number of subnets.</extracomment>
        <translation>第 %1 個，共 %2 個</translation>
    </message>
    <message>
        <source>%1 /%2</source>
        <extracomment>%1 is the mask in dotted decimal, %2 its prefix length.</extracomment>
        <translation>%1 /%2</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1 不在所划分的网络 %2 之内！</source>
        <extracomment>%1 is the address typed, %2 the network that was divided.</extracomment>
        <translation>%1 不在所切割的網路 %2 之內！</translation>
    </message>
    <message>
        <source>子网序号超出范围！请输入 1 到 %1 之间的序号。</source>
        <extracomment>%1 is the number of subnets.</extracomment>
        <translation>子網路序號超出範圍！請輸入 1 到 %1 之間的序號。</translation>
    </message>
    <message>
        <source>请输入IP地址（如 192.168.1.10）或子网序号（如 3）！</source>
        <translation>請輸入IP位址（如 192.168.1.10）或子網路序號（如 3）！</translation>
    </message>
    <message>
        <source>按主机数规划…</source>
        <translation>依主機數規劃…</translation>
    </message>
    <message>
        <source>计算过程(&amp;S)</source>
        <translation>計算過程(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Texts::Table</name>
    <message>
        <source>子网划分结果.csv</source>
        <extracomment>The table&apos;s file name, written into the current directory.</extracomment>
        <translation>子網路切割結果.csv</translation>
    </message>
    <message>
        <source>序号,网络地址,第一个可用地址,最后一个可用地址,广播地址,子网掩码</source>
        <extracomment>The table&apos;s columns, separated by commas (no comma inside a column&apos;s name).</extracomment>
        <translation>序號,網路位址,第一個可用位址,最後一個可用位址,廣播位址,子網路遮罩</translation>
    </message>
</context>
<context>
    <name>Texts::Update</name>
    <message>
        <source>提示！</source>
        <translation>提示！</translation>
    </message>
    <message>
        <source>没有检测到网络！</source>
        <translation>沒有偵測到網路！</translation>
    </message>
    <message>
        <source>暂无新版本！</source>
        <translation>目前沒有新版本！</translation>
    </message>
    <message>
        <source>此版本未启用更新检查，请通过系统的软件包管理器获取新版本。</source>
        <translation>此版本未啟用更新檢查，請透過系統的套件管理程式取得新版本。</translation>
    </message>
</context>
<context>
    <name>Texts::Version</name>
    <message>
        <source>青枢v%1</source>
        <extracomment>%1 is the version, such as 1.8.</extracomment>
        <translation>青樞v%1</translation>
    </message>
    <message>
        <source>版本v%1  Build %2</source>
        <extracomment>%1 is the version, %2 the build.</extracomment>
        <translation>版本v%1  Build %2</translation>
    </message>
    <message>
        <source>版本 v%1   Build %2</source>
        <extracomment>%1 is the version, %2 the build.</extracomment>
        <translation>版本 v%1   Build %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;line-height:75%&quot;&gt;本软件可以自动划分主类IP子网，并输出划分后的子网掩码、子网位数、最多子网数、主机位数、最多主机数以及所有的子网列表，并可将结果保存到文本文件。&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;line-height:75%&quot;&gt;本軟體可以自動切割分級式IP子網路，並輸出切割後的子網路遮罩、子網路位元數、最多子網路數、主機位元數、最多主機數以及所有子網路的清單，並可將結果儲存成文字檔。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>青枢</source>
        <translation>青樞</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>frmPlanner</name>
    <message>
        <source>可变长子网规划</source>
        <translation>可變長度子網路規劃</translation>
    </message>
    <message>
        <source>基础网络(&amp;B)：</source>
        <translation>基礎網路(&amp;B)：</translation>
    </message>
    <message>
        <source>基础网络</source>
        <translation>基礎網路</translation>
    </message>
    <message>
        <source>如 192.168.10.0/24</source>
        <translation>如 192.168.10.0/24</translation>
    </message>
    <message>
        <source>两台主机的需求使用 /31（点对点链路）(&amp;L)</source>
        <translation>兩台主機的需求使用 /31（點對點連結）(&amp;L)</translation>
    </message>
    <message>
        <source>主机需求(&amp;N)：名称、主机数和备注，可从电子表格粘贴</source>
        <translation>主機需求(&amp;N)：名稱、主機數和備註，可從試算表貼上</translation>
    </message>
    <message>
        <source>主机需求</source>
        <translation>主機需求</translation>
    </message>
    <message>
        <source>添加(&amp;A)</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>上移(&amp;U)</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>下移(&amp;W)</source>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>粘贴(&amp;V)</source>
        <translation>貼上(&amp;V)</translation>
    </message>
    <message>
        <source>规划(&amp;P)</source>
        <translation>規劃(&amp;P)</translation>
    </message>
    <message>
        <source>规划结果(&amp;R)：</source>
        <translation>規劃結果(&amp;R)：</translation>
    </message>
    <message>
        <source>规划结果</source>
        <translation>規劃結果</translation>
    </message>
    <message>
        <source>未使用的地址块(&amp;K)：</source>
        <translation>未使用的位址區塊(&amp;K)：</translation>
    </message>
    <message>
        <source>未使用的地址块</source>
        <translation>未使用的位址區塊</translation>
    </message>
    <message>
        <source>打开规划(&amp;O)...</source>
        <translation>開啟規劃(&amp;O)...</translation>
    </message>
    <message>
        <source>保存规划(&amp;S)...</source>
        <translation>儲存規劃(&amp;S)...</translation>
    </message>
    <message>
        <source>复制结果(&amp;C)</source>
        <translation>複製結果(&amp;C)</translation>
    </message>
    <message>
        <source>保存报告(&amp;T)...</source>
        <translation>儲存報告(&amp;T)...</translation>
    </message>
    <message>
        <source>导出表格(&amp;E)...</source>
        <translation>匯出表格(&amp;E)...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
