#include "reports/page_templates.h"

namespace qinghe {
namespace {

// Colours: warm paper (#FDFBF2) cells on a khaki grid (#BBAC85), brown
// headings, red only for luck words and the score. 15 px text on 26 px lines.
constexpr std::string_view kNamePage =
    R"HTML(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>名字评分</title>
<style type="text/css">
body { margin: 0; background-color: #F7F3E8; color: #2F2A22; font-size: 15px; line-height: 26px;
       font-family: "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", sans-serif; }
table { font-size: 15px; line-height: 26px; }
.tablebgcolor { background-color: #BBAC85; width: 96%; }
.tdbgcolor { background-color: #FDFBF2; }
.head { background-color: #EFE6CC; color: #5C4A1E; font-weight: bold; }
.fontcolor1 { font-size: 18px; font-weight: bold; color: #6B4E16; }
.fontcolor3 { color: #C0262D; font-weight: bold; }
.divh { font-size: 4px; line-height: 8px; margin: 0; }
.sy { font-size: 1px; color: #f6f6f6; }
.note { font-size: 12px; line-height: 20px; color: #7A7A7A; }
.title { font-size: 24px; font-weight: bold; color: #6B4E16; }
.score { font-size: 24px; font-family: arial, sans-serif; color: #C0262D; font-weight: bold; }
.label { color: #6B4E16; font-weight: bold; }
.subhead { background-color: #EFE6CC; color: #4A3F2A; }
.pinyin { font-family: "DejaVu Sans", "Noto Sans", Arial, sans-serif; }
</style>
</head>
<body>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" cellspacing="1" cellpadding="6" bgcolor="#BBAC85" align="center">
<tr><td class="tdbgcolor" bgcolor="#FDFBF2" colspan="8" align="center"><span class="title">{简体姓氏1}{简体姓氏2}{简体名字1}{简体名字2}</span>&nbsp;&nbsp;&nbsp;姓名五格评分 <span class="score">{评分总分}</span> 分</td></tr>
{出处行}
<tr>
<td class="head" bgcolor="#EFE6CC" width="8%">&nbsp;</td>
<td class="head" bgcolor="#EFE6CC" width="10%" align="center">繁体</td>
<td class="head" bgcolor="#EFE6CC" width="12%" align="center">拼音</td>
<td class="head" bgcolor="#EFE6CC" width="11%" align="center">简体笔划</td>
<td class="head" bgcolor="#EFE6CC" width="11%" align="center">康熙笔划</td>
<td class="head" bgcolor="#EFE6CC" width="11%" align="center">字意五行</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" width="19%" rowspan="5" valign="middle" nowrap>天格-&gt; {天格}({天格五行})<br>人格-&gt; {人格}({人格五行})<br>地格-&gt; {地格}({地格五行})</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" width="18%" rowspan="5" valign="middle" nowrap>外格-&gt; {外格}({外格五行})<br>总格-&gt; {总格}({总格五行})</td>
</tr>
<tr>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center"><span class="fontcolor1">{简体姓氏1}</span></td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{繁体姓氏1}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center"><span class="pinyin">{姓氏1拼音}</span></td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{简体姓氏1笔划}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{繁体姓氏1笔划}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{姓氏1五行}</td>
</tr>
<tr>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center"><span class="fontcolor1">{简体姓氏2}</span></td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{繁体姓氏2}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center"><span class="pinyin">{姓氏2拼音}</span></td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{简体姓氏2笔划}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{繁体姓氏2笔划}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{姓氏2五行}</td>
</tr>
<tr>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center"><span class="fontcolor1">{简体名字1}</span></td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{繁体名字1}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center"><span class="pinyin">{名字1拼音}</span></td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{简体名字1笔划}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{繁体名字1笔划}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{名字1五行}</td>
</tr>
<tr>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center"><span class="fontcolor1">{简体名字2}</span></td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{繁体名字2}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center"><span class="pinyin">{名字2拼音}</span></td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{简体名字2笔划}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{繁体名字2笔划}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" align="center">{名字2五行}</td>
</tr>
</table>
<div class="divh">&nbsp;</div>
<table width="96%" cellspacing="0" cellpadding="2" align="center">
<tr><td class="note">说明：五格剖象法所用字的笔划以《康熙字典》为准,不能按简体字的笔画数去计算。特别注意的是,如果名字分数低或评价为凶,一旦使用,能冲破命象则能异于常人、大富大贵、高高在上,如冲不破,则可能一生坎坷,能冲破的人毕竟是少数,这就是为什么个别“名人”的名字测下来分数反而很低的原因,他们靠后天的不断努力及机遇压制了命理的限制.而分数高,命理好,则能少走很多弯路,更容易成功。本方法测命理只供参考,切勿影响生活!<span class="sy">本测试结果由青禾宝宝取名提供</span></td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" cellspacing="1" cellpadding="8" bgcolor="#BBAC85" align="center">
<tr><td class="subhead" bgcolor="#EFE6CC"><span class="fontcolor1">天格{天格}的解析：</span>天格数是先祖留传下来的，其数理对人影响不大。（由于姓是固定的，所以天格也是固定的，不论凶吉都无法改)</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2">{天格总论}（<span class="fontcolor3">{天格吉凶}</span>）</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2"><span class="label"> → 详细解释：</span><br>{天格释义}</td></tr>
<tr><td class="subhead" bgcolor="#EFE6CC"><span class="fontcolor1">人格{人格}的解析：</span>人格数又称主运，是整个姓名的中心点，影响人的一生命运。</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2">{人格总论}（<span class="fontcolor3">{人格吉凶}</span>）</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2"><span class="label"> → 详细解释：</span><br>{人格释义}</td></tr>
<tr><td class="subhead" bgcolor="#EFE6CC"><span class="fontcolor1">地格{地格}的解析：</span>地格数又称前运，影响人中年（36岁）以前的活动力。</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2">{地格总论}（<span class="fontcolor3">{地格吉凶}</span>）</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2"><span class="label"> → 详细解释：</span><br>{地格释义}</td></tr>
<tr><td class="subhead" bgcolor="#EFE6CC"><span class="fontcolor1">总格{总格}的解析：</span>总格又称后运，影响人中年（36岁）以后的命运。</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2">{总格总论}（<span class="fontcolor3">{总格吉凶}</span>）</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2"><span class="label"> → 详细解释：</span><br>{总格释义}</td></tr>
<tr><td class="subhead" bgcolor="#EFE6CC"><span class="fontcolor1">外格{外格}的解析：</span>外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2">{外格总论}（<span class="fontcolor3">{外格吉凶}</span>）</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2"><span class="label"> → 详细解释：</span><br>{外格释义}</td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" cellspacing="1" cellpadding="8" bgcolor="#BBAC85" align="center">
<tr><td class="head" bgcolor="#EFE6CC"><span class="fontcolor1">对三才数理的影响：</span></td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2">您的姓名三才配置为：<span class="fontcolor1">{三才}</span>。它具有如下数理诱导力，据此会对人生产生一定的影响。</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2">{三才总论}（<span class="fontcolor3">{三才吉凶}</span>）</td></tr>
<tr><td class="tdbgcolor" bgcolor="#FDFBF2"><span class="label"> → 详细解释：</span><br>{三才释义}</td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" cellspacing="1" cellpadding="8" bgcolor="#BBAC85" align="center">
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>对基础运的影响</td><td class="tdbgcolor" bgcolor="#FDFBF2">{基础运}</td></tr>
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>对成功运的影响</td><td class="tdbgcolor" bgcolor="#FDFBF2">{成功运}</td></tr>
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>对人际关系的影响</td><td class="tdbgcolor" bgcolor="#FDFBF2">{人际关系}</td></tr>
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>对性格的影响</td><td class="tdbgcolor" bgcolor="#FDFBF2">{性格}</td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" cellspacing="1" cellpadding="8" bgcolor="#BBAC85" align="center">
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>天格{天格}有以下数理暗示</td><td class="tdbgcolor" bgcolor="#FDFBF2">{天格数理暗示}</td></tr>
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>人格{人格}有以下数理暗示</td><td class="tdbgcolor" bgcolor="#FDFBF2">{人格数理暗示}</td></tr>
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>地格{地格}有以下数理暗示</td><td class="tdbgcolor" bgcolor="#FDFBF2">{地格数理暗示}</td></tr>
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>总格{总格}有以下数理暗示</td><td class="tdbgcolor" bgcolor="#FDFBF2">{总格数理暗示}</td></tr>
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>外格{外格}有以下数理暗示</td><td class="tdbgcolor" bgcolor="#FDFBF2">{外格数理暗示}</td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" cellspacing="1" cellpadding="8" bgcolor="#BBAC85" align="center">
<tr><td class="head" bgcolor="#EFE6CC" width="22%" nowrap>姓名音律</td><td class="tdbgcolor" bgcolor="#FDFBF2">{音律}</td></tr>
</table>
<div class="divh">&nbsp;</div>
<table class="tablebgcolor" width="96%" cellspacing="1" cellpadding="10" bgcolor="#BBAC85" align="center">
<tr>
<td class="tdbgcolor" bgcolor="#FDFBF2"><span class="fontcolor1">总评及建议：</span><br>&nbsp;&nbsp;{总分建议}</td>
<td class="tdbgcolor" bgcolor="#FDFBF2" width="24%" align="center" nowrap>姓名五格评分：<b class="score">{评分总分}</b><span class="score"> 分</span></td>
</tr>
</table>
<div class="divh">&nbsp;</div>
</body>
</html>
)HTML";

constexpr std::string_view kCharPage =
    R"HTML(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>{汉字}</title>
<style type="text/css">
body { background-color: #FFFFEC; color: #2F2A22; font-size: 15px; line-height: 26px;
       font-family: "Noto Serif CJK SC", "AR PL UMing CN", "SimSun", "宋体", serif; }
table { font-size: 15px; line-height: 26px; }
.hanzi { font-size: 52px; line-height: 60px; color: #C0262D; }
.pinyin { font-size: 22px; color: #2F2A22;
          font-family: "DejaVu Sans", "Noto Sans", Arial, sans-serif; }
.label { color: #6B4E16; }
.section { font-weight: bold; color: #6B4E16; font-size: 16px; }
.text { font-size: 15px; line-height: 26px; margin-top: 4px; margin-bottom: 12px; }
</style>
</head>
<body>
<table width="580" cellspacing="0" cellpadding="6" align="center">
<tr>
<td width="110" align="center" valign="middle"><span class="hanzi">{汉字}</span></td>
<td valign="middle">
<table width="100%" cellspacing="0" cellpadding="4">
<tr><td width="50%"><span class="label">拼音：</span><span class="pinyin">{拼音}</span></td><td><span class="label">简体笔划：</span>{简体笔划}</td></tr>
<tr><td width="50%"><span class="label">部首：</span>{部首}</td><td><span class="label">繁体笔划：</span>{繁体笔划}</td></tr>
</table>
</td>
</tr>
<tr><td colspan="2"><span class="section">基本解释</span><hr><div class="text">{基本解释}</div></td></tr>
<tr><td colspan="2"><span class="section">详细解释</span><hr><div class="text">{详细解释}</div></td></tr>
</table>
</body>
</html>
)HTML";

constexpr std::string_view kSurnamePage =
    R"HTML(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>百家姓_{姓氏}</title>
<style type="text/css">
body { font-size: 15px; line-height: 26px; color: #2F2A22; }
</style>
</head>
<body leftmargin="30" topmargin="30" rightmargin="30" bottommargin="30" style="margin: 30px" bgcolor="#FFFFEC">
<font color="#C0262D" size="5"><b>{姓氏}</b></font><br>
<br>
<b>姓氏起源</b>： <br>{姓氏起源}<br><br>
<b>分布地域</b>： <br>{聚集地}<br><br>
<b>历史名人</b>： <br>{历史名人}<br>
</body>
</html>
)HTML";

constexpr std::string_view kArticlePage =
    R"HTML(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<meta http-equiv="Content-Language" content="zh-cn">
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>{文章标题}</title>
<style type="text/css">
body { font-size: 15px; line-height: 26px; color: #2F2A22; }
h1 { font-size: 22px; color: #6B4E16; }
</style>
</head>
<body topmargin="10" leftmargin="10" rightmargin="3" bottommargin="3" style="margin: 10px 3px 3px 10px" bgcolor="#FFFFEC">
<h1 align="center">{文章标题}</h1>
{文章内容}
</body>
</html>
)HTML";

}  // namespace

std::string_view NamePageTemplate() {
    return kNamePage;
}
std::string_view CharPageTemplate() {
    return kCharPage;
}
std::string_view SurnamePageTemplate() {
    return kSurnamePage;
}
std::string_view ArticlePageTemplate() {
    return kArticlePage;
}

}  // namespace qinghe
