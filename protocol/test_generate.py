#!/usr/bin/env python3
"""Checks that generate.py refuses inconsistent catalogue data, naming the class and field."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "generate.py")

BASE_CATALOGUE = {
    "family": "core",
    "enums": [{"name": "PingModule.Type", "members": {"PING": 0, "PONG": 1}}],
    "classes": [
        {"name": "ObjectModule", "id": 100, "base": None, "sentBy": "none", "fields": ["objId: int"]},
        {"name": "PingModule", "id": 101, "base": None, "sentBy": "both", "fields": ["type: Type"]},
        {"name": "PointModule", "id": 102, "base": None, "sentBy": "both", "fields": ["x: float", "y: float"]},
        {"name": "MoveModule", "id": 103, "base": "ObjectModule", "sentBy": "client",
         "fields": ["target: PointModule", "path: PointModule[]", "steps: short", "ids: int[] (16-bit count)"]},
    ],
}
BASE_ROTATION = {"ObjectModule.objId": 3, "MoveModule.steps": 5, "MoveModule.ids": 0}


class GeneratorTest(unittest.TestCase):
    def run_generator(self, catalogue, rotation, extra=()):
        with tempfile.TemporaryDirectory() as d:
            os.mkdir(os.path.join(d, "catalogue"))
            with open(os.path.join(d, "catalogue", "core.json"), "w") as f:
                json.dump(catalogue, f)
            with open(os.path.join(d, "rotation.json"), "w") as f:
                json.dump(rotation, f)
            args = [sys.executable, GENERATOR, "--catalogue", os.path.join(d, "catalogue"),
                    "--rotation", os.path.join(d, "rotation.json"), "--out", os.path.join(d, "out")]
            p = subprocess.run(args + list(extra), capture_output=True, text=True)
            written = []
            for root, _, files in os.walk(os.path.join(d, "out")):
                written += files
            return p.returncode, p.stderr, written

    def changed(self, change):
        cat = json.loads(json.dumps(BASE_CATALOGUE))
        rot = dict(BASE_ROTATION)
        change(cat, rot)
        return self.run_generator(cat, rot)

    def assertRefused(self, change, message):
        code, err, written = self.changed(change)
        self.assertEqual(code, 1, err)
        self.assertIn(message, err)
        self.assertEqual(written, [], "nothing is written when the data is refused")

    def test_consistent_data_generates(self):
        code, err, written = self.run_generator(BASE_CATALOGUE, BASE_ROTATION)
        self.assertEqual(code, 0, err)
        self.assertIn("MoveModule.h", written)
        self.assertIn("core.cpp", written)

    def test_rotated_field_without_amount(self):
        self.assertRefused(lambda c, r: r.pop("MoveModule.steps"), "no amount for MoveModule.steps")

    def test_amount_for_a_field_that_does_not_exist(self):
        self.assertRefused(lambda c, r: r.update({"MoveModule.nothing": 1}), "MoveModule.nothing names no int")

    def test_amount_for_a_field_that_is_not_rotated(self):
        self.assertRefused(lambda c, r: r.update({"PointModule.x": 1}), "PointModule.x names no int")

    def test_amount_beyond_the_width(self):
        self.assertRefused(lambda c, r: r.update({"MoveModule.steps": 16}), "MoveModule.steps: amount 16 outside 0..15")

    def test_unknown_type(self):
        self.assertRefused(lambda c, r: c["classes"][2]["fields"].append("z: Flaot"), "PointModule.z: unknown type")

    def test_duplicate_id(self):
        self.assertRefused(lambda c, r: c["classes"][2].update({"id": 101}), "PingModule and PointModule share the id 101")

    def test_unknown_base(self):
        self.assertRefused(lambda c, r: c["classes"][3].update({"base": "ObjModule"}), "MoveModule: unknown base ObjModule")

    def test_field_hiding_a_base_field(self):
        def change(c, r):
            c["classes"][3]["fields"].append("objId: int")
            r["MoveModule.objId"] = 1
        self.assertRefused(change, "MoveModule.objId hides the field of its base ObjectModule")

    def test_collection_of_a_class_with_subclasses(self):
        self.assertRefused(lambda c, r: c["classes"][2]["fields"].append("objs: ObjectModule[]"),
                           "collection elements of ObjectModule, which has subclasses")

    def test_sixteen_bit_count_on_a_single_value(self):
        self.assertRefused(lambda c, r: c["classes"][2]["fields"].append("w: int (16-bit count)"),
                           "only a collection can carry a 16-bit count")

    def test_field_named_as_a_generated_member_or_local(self):
        # Such a field would be hidden inside the generated code, which would then read
        # into something else.
        for name in ("read", "p_run"):
            with self.subTest(name=name):
                self.assertRefused(lambda c, r: c["classes"][2]["fields"].append("%s: float" % name),
                                   "PointModule.%s collides with a generated member" % name)


if __name__ == "__main__":
    unittest.main()
