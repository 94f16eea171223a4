// Holds the page as the build writes it, before its module is ready, to the module's own answer
// for the inputs the page shows: the lists' names in the model's order with the first chosen,
// the fields' texts, lengths and ranges, the five results and the hint's answer (which the
// script words in the page's language). Run on the hosted folder's page and on the single
// file, which carry the same writing.
//
//   node check_start_page.mjs MODULE.wasm PAGE.html...

import {readFileSync} from 'node:fs';

const [modulePath, ...pagePaths] = process.argv.slice(2);
const {instance} = await WebAssembly.instantiate(readFileSync(modulePath), {});
const m = instance.exports;
m._initialize();

const utf8 = new TextEncoder();
const fromUtf8 = new TextDecoder();
const failures = [];
let passed = 0;

function check(name, actual, expected) {
  if (JSON.stringify(actual) === JSON.stringify(expected)) {
    ++passed;
  } else {
    failures.push(`${name}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
  }
}

function readText(address, length) {
  return fromUtf8.decode(new Uint8Array(m.memory.buffer, address, length));
}
function writeField(field, text) {
  const bytes = utf8.encode(text);
  new Uint8Array(m.memory.buffer, m.field_text(field), bytes.length).set(bytes);
  return bytes.length;
}

// The five entities html.escape writes, read back.
function unescaped(text) {
  return text.replace(/&(lt|gt|quot|#x27|amp);/g, (all, name) =>
    ({lt: '<', gt: '>', quot: '"', '#x27': "'", amp: '&'})[name]);
}

// The one element of the page with this tag and id: its attributes' text and its content.
function element(page, tag, id) {
  const start = `<${tag}((?:\\s[^>]*)?\\sid="${id}"[^>]*)>`;
  const pattern = new RegExp(tag === 'input' ? start + '()' : start + `([\\s\\S]*?)</${tag}>`, 'g');
  const found = [...page.matchAll(pattern)];
  if (found.length !== 1) {
    throw new Error(`${found.length} elements <${tag} id="${id}">`);
  }
  return {attributes: found[0][1], content: found[0][2]};
}

function attribute(attributes, name) {
  const found = attributes.match(new RegExp(`(?:^|\\s)${name}="([^"]*)"`));
  return found ? unescaped(found[1]) : null;
}

for (const pagePath of pagePaths) {
  const page = readFileSync(pagePath, 'utf8');
  const where = pagePath.split('/').slice(-2).join('/');

  const chosen = ['rank', 'ware', 'race'].map((id, list) => {
    const options = [...element(page, 'select', id).content.matchAll(
        /<option( selected)?>([^<]*)<\/option>/g)];
    const names = [];
    for (let i = 0; i < m.list_size(list); ++i) {
      names.push(readText(m.list_name(list, i), m.list_name_length(list, i)));
    }
    check(`${where}: the ${id} list`, options.map((o) => unescaped(o[2])), names);
    const selected = options.findIndex((o) => o[1]);
    check(`${where}: the ${id} list starts at its first item`, selected, 0);
    return selected;
  });

  const texts = ['progress', 'count'].map((id, field) => {
    const attributes = element(page, 'input', id).attributes;
    const text = attribute(attributes, 'value');
    check(`${where}: the ${id} field's length and range`,
          ['maxlength', 'aria-valuemin', 'aria-valuemax', 'aria-valuenow'].map(
              (name) => attribute(attributes, name)),
          [m.field_max_length(field), m.field_minimum(field), m.field_maximum(field),
           m.field_value(field, writeField(field, text))].map(String));
    return text;
  });
  check(`${where}: the fields' start texts`, texts, ['0', '1']);

  m.recalculate(chosen[0], writeField(0, texts[0]), chosen[1], writeField(1, texts[1]),
                chosen[2]);
  ['old-rating', 'delta', 'new-rank', 'new-progress', 'new-rating'].forEach((id, i) => {
    const expected = i === 3 && m.progress_is_echo() ? texts[0] :
        readText(m.text(i), m.text_length(i));
    check(`${where}: the ${id} result`, unescaped(element(page, 'output', id).content), expected);
  });

  const table = JSON.parse(element(page, 'script', 'pondrel-texts').content.replace(/<\\\//g, '</'));
  check(`${where}: the hint's answer`, table.hint, {
    answer: m.hint_answer(),
    fullSales: m.hint_full_sales(),
    more: Number(m.hint_more_units()),
    perSale: m.units_per_sale(),
    rest: m.hint_rest(),
    target: readText(m.text(5), m.text_length(5)),
    total: m.hint_total_units(),
  });
}

for (const failure of failures) {
  console.log('FAIL ' + failure);
}
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length === 0 && passed > 0 ? 0 : 1);
