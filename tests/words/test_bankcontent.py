"""The content tool's review logic: ECDICT's odd letters become the banks' style,
the consonant cross-check against CMUdict finds ECDICT's known errors while letting
British against American vowels, r and yod pass, and the gloss checks find repeated
senses and headwords glossed only by a rare part of speech, less the accepted ones.
Every dictionary here is a small fixture: no cache, WordNet or network is needed."""

import contextlib
import io
import os
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

import bankcontent  # noqa: E402


class Normalise(unittest.TestCase):
    CASES = [
        ("'kʌlә", "'kʌlə"),          # Cyrillic schwa
        ("hєə", "hεə"),              # Cyrillic ye for the Greek epsilon
        ("'bɒdi", "'bɔdi"),
        ("'^rænpɑ:", "'grænpɑ:"),
        ("ˈwɔːtəˌmelən", "'wɔ:tə,melən"),
        (".kæŋgə'ru:", ",kæŋgə'ru:"),
        ("θis", "θis"),              # the Greek theta stays
    ]

    def test_writes_the_bank_style(self):
        for ecdict, expected in self.CASES:
            with self.subTest(ecdict):
                self.assertEqual(bankcontent.normalise(ecdict), expected)


class TodaysIpa(unittest.TestCase):
    CASES = [
        ("'fɑ:mә", "farmer", "ˈfɑːmə(r)"),     # dropped r, Cyrillic schwa
        ("hεə", "hair", "heə(r)"),
        ("sku:l", "school", "skuːl"),
        ("'hæpi", "happy", "ˈhæpi"),           # a final i stays
        ("'mʌndei", "Monday", "ˈmʌndeɪ"),
        ("klɔk", "clock", "klɒk"),
        ("hwait", "white", "waɪt"),            # British wh
        ("'siks'ti:n", "sixteen", "ˌsɪksˈtiːn"),  # the first of two primary stresses
        (".ju:ni'vә:siti", "university", "ˌjuːnɪˈvɜːsɪti"),
    ]

    def test_writes_the_slash_banks_style(self):
        for ecdict, word, expected in self.CASES:
            with self.subTest(word):
                self.assertEqual(bankcontent.todays_ipa(ecdict, word), expected)


class ConsonantCheck(unittest.TestCase):
    CASES = [
        ("θis", ["DH IH1 S", "DH IH0 S"], False),   # ECDICT's "this"
        ("ʃʌʃ", ["SH AH1 T"], False),              # ECDICT's "shut"
        ("'pengwin", ["P EH1 NG G W AH0 N"], False),
        ("'kʌlə", ["K AH1 L ER0"], True),
        ("kɑ:", ["K AA1 R"], True),
        ("dʒi'rɑ:f", ["JH ER0 AE1 F"], True),
        ("nju:", ["N UW1", "N Y UW1"], True),
        ("'biljən", ["B IH1 L Y AH0 N"], True),    # a yod that both keep
        ("'bilən", ["B IH1 L Y AH0 N"], False),
        ("'grænpɑ:, 'grændpɑ:", ["G R AE1 N D P AA2"], True),
        ("tʃest", ["CH EH1 S T"], True),
    ]

    def test_agrees_by_consonants(self):
        for transcription, pronunciations, expected in self.CASES:
            with self.subTest(transcription):
                self.assertEqual(bankcontent.agrees(transcription, pronunciations), expected)


class DraftGloss(unittest.TestCase):
    def test_first_two_senses_without_part_of_speech(self):
        self.assertEqual(bankcontent.draft_gloss("n. 颜色, 面色, 颜料\nvt. 把...涂上颜色"), "颜色；面色")
        self.assertEqual(bankcontent.draft_gloss("n. 香蕉"), "香蕉")


class DraftPlainGloss(unittest.TestCase):
    CASES = [
        # a noun line with no plural among the forms gives way to the line with the most
        # senses; a second line of three senses or more adds its first
        ("n. 会, 集会\\na. 适宜的\\nvt. 遇见, 引见, 认识\\nvi. 相遇, 接触, 汇合", "", "遇见,引见;相遇"),
        # a noun with a plural stays first; a second line of fewer senses stays out
        ("n. 鸭子\\nvi. 没入水中, 闪避", "s:ducks", "鸭子"),
        # a comparative among the forms makes the adjective line the main one
        ("n. 现代人, 有思想的人\\na. 现代的, 时髦的", "s:moderns/r:more", "现代的,时髦的"),
        ("vt. 以...打赌\\nn. (go的)过去式", "", "以…打赌"),
        # a domain line closes the translation, its continuation lines too
        ("n. 目标, 瞄准\\n[计] 文摘索引\\n接口模块", "s:aims", "目标,瞄准"),
        # an explanation gives way to the glosses beside it
        ("n. 面孔的一部分(如眼、口等), 特征, 容貌", "s:features", "特征,容貌"),
        ("n. <美>消防队员", "s:firefighters", "(美)消防队员"),
    ]

    def test_chinese_senses_by_main_part_of_speech(self):
        for translation, exchange, expected in self.CASES:
            with self.subTest(translation):
                self.assertEqual(bankcontent.draft_plain_gloss(translation, exchange), expected)

    def test_shortens_to_the_limit_sense_by_sense(self):
        translation = "a. 一二三四五六七八, 甲乙丙丁戊己庚辛\\nv. 子丑寅卯, 辰巳午未, 申酉戌亥"
        for limit, expected in ((62, "一二三四五六七八,甲乙丙丁戊己庚辛;子丑寅卯"),
                                (50, "一二三四五六七八;子丑寅卯"), (10, "一二三四五六七八")):
            with self.subTest(limit):
                self.assertEqual(bankcontent.draft_plain_gloss(translation, limit=limit), expected)

class RepeatedSenses(unittest.TestCase):
    CASES = [
        ("['hæpən]发生,发生", ["发生"]),
        ("发生；碰巧；发生", ["发生"]),             # full-width separators
        ("发生\t碰巧，发生", ["发生"]),
        (" 发生 ; 发生", ["发生"]),                 # blanks around senses
        ("n.滥用,虐待;v.滥用", ["滥用"]),           # labels are not part of the sense
        ("a.好的;adj. 好的;好的", ["好的"]),        # reported once
        ("vt.&vi.跟随;跟随", ["跟随"]),
        ("发生;;碰巧;", []),                       # empty senses repeat nothing
        ("能力,能耐;才能", []),
        ("腿;(桌椅的)腿", []),                      # only the same sense counts
        ("[ə,bri:vi'eiʃən]缩写词,缩写", []),
        ("/ˌɑːftəˈnuːn/下午", []),
        ("Good_?_!早上好!", []),
    ]

    def test_finds_each_sense_given_twice(self):
        for meaning, expected in self.CASES:
            with self.subTest(meaning):
                self.assertEqual(bankcontent.repeated_senses(meaning), expected)


# ECDICT's translation column as the CSV holds it: lines split by a backslash and "n".
GIVE = "n. 弹性, 适应性\\nvt. 给, 授予, 供给, 产生\\nvi. 捐赠, 让步"


class EntryParts(unittest.TestCase):
    CASES = [
        ("[giv]弹性,适应性", GIVE, {"noun"}),
        ("给;给予;提供", GIVE, {"verb"}),                # characters of a line's senses
        ("让步", GIVE, {"verb"}),                        # vt. and vi. are both the verb
        ("n.给", GIVE, {"noun"}),                        # the gloss's label decides
        ("vt.给;a.慷慨的", GIVE, {"verb", "adjective"}),
        ("prep.给", GIVE, {"prep"}),
        ("弹性;给", GIVE, {"noun", "verb"}),             # a gloss mixing two lines
        ("走;散步", "n. 走, 散步\\nvi. 走路, 步行", {"noun", "verb"}),
        ("弹性;不对", GIVE, None),                       # a sense that matches no line
        ("加法器", "n. 夏季\\n[计] 加法器", None),     # domain lines are left out
        ("醒来", "[废语]\\nvt. 唤醒\\nvi. 醒来", {"verb"}),     # and so are notes
    ]

    def test_parts_of_speech_an_entry_stands_for(self):
        for meaning, translation, expected in self.CASES:
            with self.subTest(meaning):
                lines = bankcontent.translation_parts(translation)
                self.assertEqual(bankcontent.entry_parts(meaning, lines), expected)


def entries(*meanings, word="give"):
    return [bankcontent.bankdata.Entry(1, slot, word, meaning) for slot, meaning in enumerate(meanings)]


class PartOfSpeechFindings(unittest.TestCase):
    ECDICT = {"give": {"translation": GIVE}}
    GIVE_COUNTS = {"give": {"verb": 780, "noun": 1}}
    CASES = [
        # (what, entries, WordNet's counts, the places listed or None)
        ("the noun alone", entries("[giv]弹性,适应性"), GIVE_COUNTS, ["1:0"]),
        ("every entry a noun", entries("弹性", "适应性"), GIVE_COUNTS, ["1:0", "1:1"]),
        ("headword in other case and blanks", entries("弹性", word="Give "), GIVE_COUNTS, ["1:0"]),
        ("a verb entry beside", entries("弹性", "给,授予"), GIVE_COUNTS, None),
        ("a gloss mixing in the verb", entries("弹性,给"), GIVE_COUNTS, None),
        ("the top part of speech", entries("给,授予"), GIVE_COUNTS, None),
        ("well under a third", entries("弹性"), {"give": {"verb": 40, "noun": 10}}, ["1:0"]),
        ("over a third", entries("弹性"), {"give": {"verb": 24, "noun": 10}}, None),
        ("too few uses to tell", entries("弹性"), {"give": {"verb": 9}}, None),
        ("not in WordNet", entries("弹性"), {}, None),
        ("a part of speech WordNet lacks", entries("prep.给"), GIVE_COUNTS, None),
        ("a phrase entry", entries("a_?_弹性", " and take 弹性"), GIVE_COUNTS, None),
        ("an entry of unknown part of speech", entries("弹性", "不对"), GIVE_COUNTS, None),
        ("ECDICT without the top one's line", entries("弹性"), {"give": {"adverb": 50, "noun": 1}}, None),
    ]

    def test_lists_headwords_glossed_only_below_the_top_part_of_speech(self):
        for what, bank, counts, expected in self.CASES:
            with self.subTest(what):
                findings = bankcontent.part_of_speech_findings(bank, self.ECDICT, counts)
                self.assertEqual([finding.places for finding in findings], [expected] if expected else [])

    def test_a_headword_that_ecdict_lacks_is_left_alone(self):
        self.assertEqual(bankcontent.part_of_speech_findings(entries("弹性"), {}, self.GIVE_COUNTS), [])


class WordNetCounts(unittest.TestCase):
    def test_sums_tag_counts_per_lemma_and_part_of_speech(self):
        text = ("give%2:40:00:: 1 500\ngive%2:41:00:: 2 280\ngive%1:04:00:: 1 1\n"
                "fast%3:00:01:: 1 10\nfast%5:00:00:quick:00 2 8\nfast%4:02:00:: 1 17\n"
                "Ice_Cream%1:13:00:: 1 3\n")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "cntlist.rev")
            with open(path, "w", encoding="utf-8") as stream:
                stream.write(text)
            self.assertEqual(bankcontent.load_wordnet_counts(path), {
                "give": {"verb": 780, "noun": 1},
                "fast": {"adjective": 18, "adverb": 17},   # satellites count as adjectives
                "ice_cream": {"noun": 3},
            })


def write(folder, name, text):
    path = os.path.join(folder, *name.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as stream:
        stream.write(text)
    return path


class Exceptions(unittest.TestCase):
    BANK = "words/school/Bank.tsv"
    FINDINGS = [bankcontent.Finding("repeat", "happen", ["2:5"], "发生 twice"),
                bankcontent.Finding("part-of-speech", "Duck", ["1:3", "4:2"], "the noun")]
    CASES = [
        # (exception lines, the findings left by their words, the stale exceptions' lines)
        ("", ["happen", "Duck"], []),
        (f"{BANK}\t2:5\trepeat\tpinned\n", ["Duck"], []),
        (f"{BANK}\thappen\trepeat\tpinned\n", ["Duck"], []),
        (f"{BANK}\tduck\tpart-of-speech\tanimals\n", ["happen"], []),       # any case
        (f"{BANK}\t4:2\tpart-of-speech\tanimals\n", ["happen"], []),        # any of its entries
        (f"{BANK}\thappen\tpart-of-speech\twhy\n", ["happen", "Duck"], [1]),  # another check
        (f"{BANK}\t2:6\trepeat\twhy\n", ["happen", "Duck"], [1]),
        ("words/school/Other.tsv\thappen\trepeat\twhy\n", ["happen", "Duck"], []),
        (f"# bank, entry, check, why\n\n{BANK}\thappen\trepeat\tpinned\n{BANK}\tgo\trepeat\tgone\n",
         ["Duck"], [4]),
    ]

    def test_leaves_out_the_accepted_findings_of_the_bank(self):
        for lines, left_words, stale_lines in self.CASES:
            with self.subTest(lines), tempfile.TemporaryDirectory() as folder:
                accepted = bankcontent.read_exceptions(write(folder, "exceptions.tsv", lines))
                left, stale = bankcontent.apply_exceptions(os.path.join(folder, self.BANK), self.FINDINGS, accepted)
                self.assertEqual([finding.word for finding in left], left_words)
                self.assertEqual([exception.line for exception in stale], stale_lines)

    def test_the_committed_list_reads_and_names_banks_that_exist(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        for exception in bankcontent.read_exceptions(bankcontent.EXCEPTIONS_FILE):
            with self.subTest(line=exception.line):
                self.assertTrue(os.path.isfile(os.path.join(root, exception.bank)), exception.bank)

    MALFORMED = [
        ("words/a.tsv\tgo\trepeat\n", "bank file, entry, check and why"),
        ("words/a.tsv\tgo\trepeat\t\n", "bank file, entry, check and why"),
        ("words/a.tsv\tgo\ttranscription\tBritish\n", "no check named 'transcription'"),
    ]

    def test_a_malformed_line_is_named_by_file_and_line(self):
        for text, message in self.MALFORMED:
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                path = write(folder, "exceptions.tsv", "# comment\n" + text)
                with self.assertRaisesRegex(bankcontent.bankdata.DataError, f":2: .*{message}"):
                    bankcontent.read_exceptions(path)


class Check(unittest.TestCase):
    """check, run as a person runs it: it fails on the gloss findings left after the
    exceptions, and lists transcriptions to review without failing on them."""

    BANK = "words/school/Bank.tsv"
    ECDICT = {"give": {"translation": GIVE}, "shut": {"translation": "vt. 关上"}}
    CNTLIST = "give%2:40:00:: 1 780\ngive%1:04:00:: 1 1\n"
    CMUDICT = {"give": ["G IH1 V"], "shut": ["SH AH1 T"]}
    CASES = [
        # (what, entries, exceptions, exit status, a line of the report)
        ("clean", '1\t0\t"give"\t"[giv]给,授予"\n', "", 0,
         "0 gloss findings left (0 accepted as exceptions), 0 transcriptions to review"),
        ("a transcription to review", '1\t0\t"shut"\t"[ʃʌʃ]关上"\n', "", 0, "  1:0 shut: [ʃʌʃ] against CMUdict SH AH1 T"),
        ("a repeat", '1\t0\t"give"\t"[giv]给,给"\n', "", 1, 'repeat 1:0 give: 给 twice in "[giv]给,给"'),
        ("a rare part of speech", '1\t0\t"give"\t"[giv]弹性"\n', "", 1,
         "part-of-speech 1:0 give: stands only for the noun (弹性); WordNet counts verb 780, noun 1"),
        ("accepted", '1\t0\t"give"\t"[giv]弹性"\n', f"{BANK}\tgive\tpart-of-speech\ttaught\n", 0,
         "0 gloss findings left (1 accepted as exceptions), 0 transcriptions to review"),
        ("a stale exception", '1\t0\t"give"\t"[giv]给"\n', f"{BANK}\tgive\trepeat\tfixed\n", 0,
         "exceptions.tsv:1: the exception for give (repeat) covers nothing any more; remove it"),
    ]

    def run_check(self, folder, bank_text, exceptions_text):
        path = write(folder, self.BANK, bank_text)
        write(folder, "wordnet/cntlist.rev", self.CNTLIST)
        output = io.StringIO()
        with mock.patch.object(bankcontent, "WORDNET_FOLDER", os.path.join(folder, "wordnet")), \
                mock.patch.object(bankcontent, "EXCEPTIONS_FILE", write(folder, "exceptions.tsv", exceptions_text)), \
                mock.patch.object(bankcontent, "ensure_fetched"), \
                mock.patch.object(bankcontent, "load_ecdict", return_value=self.ECDICT), \
                mock.patch.object(bankcontent, "load_cmudict", return_value=self.CMUDICT), \
                contextlib.redirect_stdout(output):
            status = bankcontent.main(["check", path])
        return status, output.getvalue().splitlines()

    def test_reports_and_exits(self):
        for what, bank_text, exceptions_text, status, expected in self.CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                got_status, lines = self.run_check(folder, bank_text, exceptions_text)
                self.assertEqual(got_status, status, lines)
                self.assertTrue(any(line.endswith(expected) for line in lines), lines)

    def test_without_wordnet_it_says_what_to_install_and_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            path = write(folder, self.BANK, '1\t0\t"give"\t"给"\n')
            error = io.StringIO()
            with mock.patch.object(bankcontent, "WORDNET_FOLDER", os.path.join(folder, "wordnet")), \
                    mock.patch.object(bankcontent, "ensure_fetched", side_effect=AssertionError("fetched")), \
                    contextlib.redirect_stderr(error):
                status = bankcontent.main(["check", path])
        self.assertNotEqual(status, 0)
        self.assertIn("sudo apt-get install wordnet-base", error.getvalue())


if __name__ == "__main__":
    unittest.main()
