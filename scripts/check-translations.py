#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the program's translations and that its texts go through them.

- Every entry of translations/*.ts is finished, none is obsolete, and no text of the sources
  or forms is missing from any language: lupdate is run over the sources into copies of the
  .ts files, and any entry it adds or drops is a fault.
- A translation keeps its source's %1, %2 ... and its access key (&), English has no Han
  characters and 繁體中文 none of the Simplified forms the program's texts use.
- No user-visible text is written outside the translation system: a string literal of the
  program's sources holding Chinese is a fault, except the Text entries of resources/texts.h
  (whose two contexts must agree), the names of font faces and the built-in table of Qt's own
  texts (startup/language/qttranslations.cpp, itself a translator).

Exits 1 with the faults listed, 0 when all is well. lupdate is taken from $LUPDATE, the PATH
or /usr/lib/qt6/bin (Debian's qt6-l10n-tools)."""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_DIRS = ["resources", "platform", "net", "report", "ui", "startup"]
TRANSLATIONS = ROOT / "translations"
LUPDATE_OPTIONS = ["-source-language", "zh_CN", "-locations", "none", "-no-ui-lines", "-silent"]

# Simplified forms of characters the program's texts use, each spelt otherwise in Traditional
# writing (網, 絡, 碼, 轉 ...). 址, 查 and the like are the same in both and are not listed.
SIMPLIFIED_ONLY = set(
    "网络码转换进类划录关设检复删选项计机结为过时间长无开启认这条个发现载软枢输请将续数统级围错误击访权邮"
    "编辑终显详导储态图详试动实际应现败写赖门专业单们从众优会传伤体余侧储兑党内册军农冲决况净减凭则刚创删"
    "办务动劳势区协单卫厂厅历压厌县参双发变叠号叹后吗启员呜响哑团围园国图圆圣场坏块坚坛坝垄执报墙壮声壳处备"
    "复头夹夺奋奖妆妇娱孙宁宝实宠审宪宫宽宾对寻导寿将尔尘尝层屉屿岁岂岛岭峡币师帐带帮广庆库应庙废开异弃张弹"
    "强归当录彻径忆忧怀态怜总恋恶恳恼悦惊惧惯愤愿戏战户扑执扩扫扬扰抚抛抢护报担拟拢拣择挂挡挤挥损换据掷搅摄"
    "摆摇摊敌数斋断无旧时昼显晋晒晓晕暂术机杀杂权条来杨极构枢枪柜标栈树样档桥梦检棂楼榄横欢欧残毁毕气汇汉污"
    "没沟泪泽洁浅测济浓涂润涨涩渊渐温游湾滚满滤滥潜灭灯灵灾灿炉点炼烂烦烧热爱爷牵犹狱献环现玺电画畅疗疯发皱"
    "盖盘着睁础确码礼离种积称稳穷窃窍竖竞笔笼筑简类粮紧纠红级约纪纯纲纳纵纷纸纹线组细织终经绑结绕绘给络绝统"
    "继绩续维综绿缓编缘缩网罗罚罢职聪肃肠肤肾肿胀胜脉脑脚脸腊腾舰艰节芦苏苹范荐药获莱莲营萧虑虽虾蚀蛮补装见"
    "观规视览觉触订认让议讯记讲许论设访证评识诉词译试诗诚话该详语误说请诸读课谁调谈谊谋谓谢谨谱贝负贡财责贤"
    "败货质贩贪贫购贯贴贵费贺贼资赏赐赖赛赞赠赢赶趋跃践踪轨轩转轮软轰轻载较辅辆辈辉辑输辖辞辩边达迁过迈运还"
    "这进远违连迟适选逊递逻遗邮邻郑释鉴针钟钢钥钱铁铃铜铭银铺链销锁锅错锻键镜长门闪闭问闯闲间闷闹闻阀阁阅队"
    "阳阴阵阶际陆陈险随隐难雾静须顶项顺须预领频题颜风飞饭饮饰饱馆驱驾验骑骗鱼鸟鸡鸣麦黄齐齿龙"
)
HAN = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]")
PLACEHOLDER = re.compile(r"%(\d+)")
ACCESS_KEY = re.compile(r"&[A-Za-z0-9]")
# Names of font faces are no texts of the interface.
FACE_NAMES = {"微软雅黑", "宋体", "微軟正黑體", "新細明體", "文泉驿微米黑", "文泉驿正黑"}
# Tables of translations themselves: Qt's own texts built in for a system without Qt's catalogue.
CATALOGUE_FILES = {"startup/language/qttranslations.cpp"}
TEXT_ENTRY = re.compile(r'\{\s*"([^"]+)"\s*,\s*QT_TRANSLATE_NOOP\(\s*"([^"]+)"', re.S)


def lupdate_program():
    for candidate in (os.environ.get("LUPDATE"), shutil.which("lupdate"), "/usr/lib/qt6/bin/lupdate"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def messages(ts_file):
    """(context, source) -> (translation, type) of a .ts file."""
    result = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            result[(name, message.findtext("source"))] = (translation.text or "", translation.get("type", ""))
    return result


def check_entries(language, entries, faults):
    for (context, source), (translation, kind) in sorted(entries.items()):
        where = f"{language} {context} {source!r}"
        if kind in ("unfinished", "obsolete", "vanished") or not translation:
            faults.append(f"{where}: {kind or 'empty'}")
            continue
        if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(translation))):
            faults.append(f"{where}: the translation {translation!r} does not keep the source's %n")
        if bool(ACCESS_KEY.search(source)) != bool(ACCESS_KEY.search(translation)):
            faults.append(f"{where}: the translation {translation!r} does not keep the access key")
        if language.startswith("en") and HAN.search(translation):
            faults.append(f"{where}: Chinese in English {translation!r}")
        if language.startswith("zh_TW"):
            simplified = sorted(set(translation) & SIMPLIFIED_ONLY)
            if simplified:
                faults.append(f"{where}: Simplified forms {''.join(simplified)} in {translation!r}")


def check_against_sources(ts_files, faults):
    """Runs lupdate over the sources into copies: anything it adds or drops is a fault."""
    program = lupdate_program()
    if not program:
        faults.append("lupdate not found (Debian's qt6-l10n-tools); set LUPDATE")
        return
    with tempfile.TemporaryDirectory() as temp:
        copies = []
        for ts_file in ts_files:
            copy = pathlib.Path(temp) / ts_file.name
            shutil.copyfile(ts_file, copy)
            copies.append(copy)
        subprocess.run([program, *LUPDATE_OPTIONS, "-I", str(ROOT), *SOURCE_DIRS, "-ts", *map(str, copies)],
                       cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
        for ts_file, copy in zip(ts_files, copies):
            before, after = messages(ts_file), messages(copy)
            for key in sorted(after.keys() - before.keys()):
                faults.append(f"{ts_file.name} {key[0]} {key[1]!r}: missing (run the lupdate target)")
            for key, (_, kind) in sorted(after.items()):
                if key in before and kind in ("obsolete", "vanished"):
                    faults.append(f"{ts_file.name} {key[0]} {key[1]!r}: no longer in the sources")


def string_literals(code):
    """The string literals of C++ code with their line numbers, comments left out."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"|(?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)"'
                         r"|'(?:\\.|[^'\\\n])*'", re.S)
    for match in pattern.finditer(code):
        text = match.group(2) if match.group(2) is not None else match.group(3)
        if text is not None:
            yield code.count("\n", 0, match.start()) + 1, text


def check_literals(faults):
    for directory in SOURCE_DIRS:
        for path in sorted((ROOT / directory).rglob("*")):
            if path.suffix not in (".cpp", ".h", ".in") or not path.is_file():
                continue
            rel = path.relative_to(ROOT).as_posix()
            if rel in CATALOGUE_FILES:
                continue
            code = path.read_text(encoding="utf-8")
            translatable = set()
            if rel == "resources/texts.h":
                for entry in TEXT_ENTRY.finditer(code):
                    if entry.group(1) != entry.group(2):
                        line = code.count("\n", 0, entry.start()) + 1
                        faults.append(f"{rel}:{line}: the contexts {entry.group(1)!r} and {entry.group(2)!r} differ")
                for match in re.finditer(r"QT_TRANSLATE_NOOP\(\s*\"[^\"]+\"\s*,((?:\s*\"(?:\\.|[^\"\\])*\")+)\s*\)",
                                         code):
                    for literal in re.findall(r'"((?:\\.|[^"\\])*)"', match.group(1)):
                        translatable.add(literal)
            for line, text in string_literals(code):
                if HAN.search(text) and text not in translatable and text not in FACE_NAMES:
                    faults.append(f"{rel}:{line}: a text outside the translation system: \"{text}\"")


def main():
    faults = []
    ts_files = sorted(TRANSLATIONS.glob("*.ts"))
    if not ts_files:
        faults.append("no translations in translations/")
    for ts_file in ts_files:
        language = ET.parse(ts_file).getroot().get("language", ts_file.stem)
        check_entries(language, messages(ts_file), faults)
    if ts_files:
        check_against_sources(ts_files, faults)
    check_literals(faults)
    for fault in faults:
        print(f"check-translations: {fault}")
    if faults:
        return 1
    print(f"check-translations: {len(ts_files)} languages, every text translated and in the translation system")
    return 0


if __name__ == "__main__":
    sys.exit(main())
