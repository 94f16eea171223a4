// Holds the web page's module, loaded as the page loads it, against the model's pinned cases
// (the exact stored doubles of the 80-bit arithmetic, the hard cases among them; the texts; the
// next rank's hint) and against a seeded sample of typed sales answered by the native build.
// Both come from export_cases, which writes the model's own tables.
//
//   node check_module.mjs MODULE.wasm EXPORT_CASES [SAMPLE_SIZE]

import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';

const [modulePath, exporter, sampleSize = '20000'] = process.argv.slice(2);
const cases = JSON.parse(execFileSync(exporter, [sampleSize], {maxBuffer: 1 << 28}).toString());
const {instance} = await WebAssembly.instantiate(readFileSync(modulePath), {});
const m = instance.exports;
m._initialize();

const utf8 = new TextEncoder();
const fromUtf8 = new TextDecoder();
let passed = 0;
const failures = [];

// Objects compared with their keys in one order, whatever order they were written in.
function canonical(value) {
  return JSON.stringify(value, (key, v) => v && typeof v === 'object' && !Array.isArray(v) ?
      Object.fromEntries(Object.keys(v).sort().map((k) => [k, v[k]])) : v);
}

function check(name, actual, expected) {
  const same = canonical(actual) === canonical(expected);
  if (same) {
    ++passed;
  } else {
    failures.push(`${name}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
  }
  return same;
}

const bitsView = new DataView(new ArrayBuffer(8));
function bitsOf(value) {
  bitsView.setFloat64(0, value);
  return bitsView.getBigUint64(0);
}
function fromBits(hex) {
  bitsView.setBigUint64(0, BigInt('0x' + hex));
  return bitsView.getFloat64(0);
}
// As GoogleTest's EXPECT_DOUBLE_EQ: within four units in the last place.
function ulpsApart(a, b) {
  const ordered = (x) => {
    const bits = bitsOf(x);
    return bits >> 63n ? -(bits & ((1n << 63n) - 1n)) : bits;
  };
  const d = ordered(a) - ordered(b);
  return d < 0n ? -d : d;
}

function writeField(field, text) {
  const bytes = utf8.encode(text);
  new Uint8Array(m.memory.buffer, m.field_text(field), bytes.length).set(bytes);
  return bytes.length;
}
function readText(address, length) {
  return fromUtf8.decode(new Uint8Array(m.memory.buffer, address, length));
}
function recalculate([rank, ware, race], [progressText, countText]) {
  m.recalculate(rank, writeField(0, progressText), ware, writeField(1, countText), race);
  const texts = [];
  for (let i = 0; i < 5; ++i) {
    texts.push(readText(m.text(i), m.text_length(i)));
  }
  return texts;
}
function advice() {
  return {
    answer: m.hint_answer(),
    target: m.hint_target(),
    more: Number(m.hint_more_units()),
    total: m.hint_total_units(),
    fullSales: m.hint_full_sales(),
    rest: m.hint_rest(),
  };
}

// The calculation's figures, to the bit where the table pins the stored doubles.
let exactCases = 0;
for (const table of cases.ratings) {
  for (const tc of table.cases) {
    const name = `${table.table}: ${tc.name}`;
    m.compute(...tc.input);
    tc.points.forEach((hex, i) => {
      const got = m.computed_points(i);
      const want = fromBits(hex);
      if (table.exact) {
        // Equal as numbers, as the model's tests hold them (a zero of either sign is zero).
        check(`${name}, figure ${i}`, got === want ? 'equal' : bitsOf(got).toString(16),
              got === want ? 'equal' : bitsOf(want).toString(16));
      } else {
        check(`${name}, figure ${i} within 4 ulps`, ulpsApart(got, want) <= 4n, true);
      }
    });
    check(`${name}, outcome`, m.computed_mode(), tc.mode);
    if (tc.mode === 2) {
      check(`${name}, rank`, m.computed_rank(), tc.rank);
      check(`${name}, progress`, m.computed_progress().toString(), String(tc.progress));
    }
    exactCases += table.exact ? 1 : 0;
  }
}

for (const tc of cases.texts) {
  const [rank, , ware, count, race] = tc.input;
  check(`texts: ${tc.name}`, recalculate([rank, ware, race], [tc.progressText, String(count)]),
        tc.texts);
}

for (const tc of cases.advice) {
  const [rank, progress, ware, count, race] = tc.input;
  recalculate([rank, ware, race], [String(progress), String(count)]);
  const got = advice();
  const want = tc.advice;
  const named = want.answer >= 2;
  const counted = want.answer === 3;
  check(`hint: ${tc.name}`, {
    answer: got.answer,
    target: named ? got.target : null,
    counts: counted ? [got.more, got.total, got.fullSales, got.rest] : null,
  }, {
    answer: want.answer,
    target: named ? want.target : null,
    counts: counted ? [want.more, want.total, want.fullSales, want.rest] : null,
  });
}

// The spin fields' rules as the page applies them through the module.
const fieldCases = [
  // field, text, steps, text after the step
  [0, '99', 1, '99'], [0, '98', 1, '99'], [0, '', -1, '0'], [0, '-5', 1, '0'],
  [1, '1', -1, '1'], [1, '', 1, '2'], [1, '20000', -1, '15000'], [1, '$10', 1, '17'],
];
for (const [field, text, steps, after] of fieldCases) {
  const length = m.step_field(field, writeField(field, text), steps);
  check(`field ${field} "${text}" stepped by ${steps}`, readText(m.field_text(field), length),
        after);
}
const leaveCases = [
  // field, text, text after leaving (null: left as it is)
  [0, '150', '99'], [0, '-3', '0'], [0, '', null], [0, '5', null], [1, '20000', '15000'],
  [1, '0', '1'], [1, '-', null], [1, '0x10', null], [1, '0x7FFFFFFF', '15000'],
];
for (const [field, text, after] of leaveCases) {
  const length = m.leave_field(field, writeField(field, text));
  check(`field ${field} "${text}" left`, length < 0 ? null : readText(m.field_text(field), length),
        after);
}
check('ranges and lengths', [0, 1].map((f) => [m.field_minimum(f), m.field_maximum(f),
                                               m.field_max_length(f)]),
      [[0, 99, 2], [1, 15000, 5]]);

// The seeded sample against the native build.
let sampleWrong = 0;
for (const tc of cases.sample) {
  const texts = recalculate(tc.lists, tc.fields);
  const ok = check(`sample ${JSON.stringify(tc)}`, {texts, advice: advice()},
                   {texts: tc.texts, advice: tc.advice});
  sampleWrong += ok ? 0 : 1;
}

for (const failure of failures.slice(0, 40)) {
  console.log('FAIL ' + failure);
}
console.log(`${exactCases} cases pinned to the bit, ${cases.sample.length} typed sales ` +
            `(${sampleWrong} wrong)`);
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
