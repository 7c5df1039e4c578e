"""The content tool's review logic: ECDICT's odd letters become the banks' style,
and the consonant cross-check against CMUdict finds ECDICT's known errors while
letting British against American vowels, r and yod pass."""

import os
import sys
import unittest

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

if __name__ == "__main__":
    unittest.main()
