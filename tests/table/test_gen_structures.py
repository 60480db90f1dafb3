"""tools/gen_structures.py: its rules on small records, the coverage of the
3,500 common characters, and the hand-judged sample of bench/structure-sample.tsv
(every verdict agrees, save the disagreements the sample records)."""
import bz2
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import gen_structures as g  # noqa: E402


def generated():
    lines = (ROOT / "data" / "structures.txt").read_text(encoding="utf-8").splitlines()
    return dict(line.split("\t") for line in lines)


class Rules(unittest.TestCase):
    RECORDS = g.decompositions("湖:a(氵,胡)\n胡:a(古,月)\n们:a(亻,门)\n门:a(37698,㇆)\n37698:d(丶,冂)\n"
                               "鼻:d(自,畀)\n畀:d(田,丌)\n芬:d(艹,分)\n分:d(八,刀)\n衍:a(彳,氵,亍)\n"
                               "国:s(囗,玉)\n这:sbl(辶,文)\n问:st(门,口)\n有:stl(𠂇,月)\n可:str(丁,口)\n凶:sb(凵,乂)\n"
                               "区:sl(匚,乂)\n品:r3tr(口)\n林:ra(木)\n坐:wt(土,从)\n从:ra(人)\n天:d/t(一,大)\n也:sbl/o(乚,37387)\n")

    def test_each_type(self):
        common = {"胡", "分"}
        cases = {"湖": "左中右", "们": "左右", "门": "独体", "鼻": "上中下", "芬": "上下", "衍": "左中右",
                 "国": "全包围", "这": "半包围（左下）", "问": "半包围（上三）", "有": "半包围（左上）",
                 "可": "半包围（右上）", "凶": "半包围（下三）", "区": "半包围（左三）", "品": "品字形", "林": "左右",
                 "坐": "镶嵌", "天": "独体", "也": "半包围（左下）"}
        for c, name in cases.items():
            with self.subTest(c):
                self.assertEqual(g.structure(c, self.RECORDS, common), name)


class Data(unittest.TestCase):
    def test_every_common_character_has_a_structure(self):
        common = set()
        with bz2.open(g.UNIHAN_MAPPINGS, "rt", encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if len(fields) == 3 and fields[1] == "kTGH" and int(fields[2].split(":")[1]) <= 3500:
                    common.add(chr(int(fields[0][2:], 16)))
        self.assertEqual(len(common), 3500)
        self.assertEqual(sorted(common - set(generated())), [])

    def test_the_hand_sample(self):
        data = generated()
        rows = [line.split("\t") for line in (ROOT / "bench" / "structure-sample.tsv").read_text(
            encoding="utf-8").splitlines() if line and not line.startswith("#")]
        self.assertEqual(len(rows), 200)
        agree = 0
        for row in rows:
            c, verdict, recorded = row[0], row[1], row[2] if len(row) > 2 else row[1]
            with self.subTest(c):
                self.assertEqual(data[c], recorded)
            agree += data[c] == verdict
        print(f"structure: {agree} of {len(rows)} agree with the hand verdicts ({agree / len(rows):.1%})")


if __name__ == "__main__":
    unittest.main()
