// The page's one script: puts the page's language on it before it is first painted (the lists,
// fields and results of the start are written into the page at build time), loads the module
// (the model and the spin field's value rule, compiled to WebAssembly), and from then on
// recalculates on every keystroke and choice, as the window does. Its texts are the window's,
// looked up as Qt looks them up: by context and Russian source text, in a table made at build
// time from ui/translations (lupdate reads the calls below, so the script keeps to the
// JavaScript that lupdate parses: no async functions, no class fields, no spread).
'use strict';

(function () {
  const table = JSON.parse(document.getElementById('pondrel-texts').textContent);
  let language = chooseLanguage(navigator.languages || [navigator.language]);

  // The first of the page's languages among the browser's, as the window chooses from the
  // desktop's; any other language gets English, and a browser that names none the page's own.
  function chooseLanguage(tags) {
    const wanted = Array.from(tags).filter(Boolean);
    for (let i = 0; i < wanted.length; ++i) {
      const code = wanted[i].toLowerCase().split(/[-_]/)[0];
      if (table.languages.indexOf(code) >= 0) {
        return code;
      }
    }
    return wanted.length === 0 ? table.languages[0] : 'en';
  }

  // The text in the page's language: the Russian source, or its translation.
  function qsTranslate(context, source, disambiguation, n) {
    let text = (table.texts[language] || {})[context + '\u0004' + source];
    if (Array.isArray(text)) {
      // English and German: one form for exactly one, the other for every other count.
      text = text[n === 1 ? 0 : text.length - 1];
    }
    if (text === undefined) {
      text = source;
    }
    return n === undefined ? text : text.replace(/%n/g, String(n));
  }

  // A text named for lupdate and looked up later, in the language of that moment.
  function QT_TRANSLATE_NOOP(context, source) {
    return {context: context, source: source};
  }

  function translated(text) {
    return qsTranslate(text.context, text.source);
  }

  // %1, %2, ... replaced in one pass, as QString::arg does.
  function arg(text) {
    const values = arguments;
    return text.replace(/%([1-9])/g, function (all, digit) {
      return String(values[Number(digit)]);
    });
  }

  const captions = {
    'rank': QT_TRANSLATE_NOOP('CalculatorWindow', 'Исходный ранг'),
    'progress': QT_TRANSLATE_NOOP('CalculatorWindow', 'Прогресс, %'),
    'ware': QT_TRANSLATE_NOOP('CalculatorWindow', 'Товар'),
    'count': QT_TRANSLATE_NOOP('CalculatorWindow', 'Количество, шт.'),
    'race': QT_TRANSLATE_NOOP('CalculatorWindow', 'Раса'),
    'old-rating': QT_TRANSLATE_NOOP('CalculatorWindow', 'Исходный рейтинг, очки'),
    'delta': QT_TRANSLATE_NOOP('CalculatorWindow', 'Прибавка, очки'),
    'new-rank': QT_TRANSLATE_NOOP('CalculatorWindow', 'Итоговый ранг'),
    'new-progress': QT_TRANSLATE_NOOP('CalculatorWindow', 'Итоговый прогресс, %'),
    'new-rating': QT_TRANSLATE_NOOP('CalculatorWindow', 'Итоговый рейтинг, очки'),
  };
  const descriptions = {
    'rank': QT_TRANSLATE_NOOP('CalculatorWindow', 'Ранг до продажи'),
    'progress': QT_TRANSLATE_NOOP('CalculatorWindow', 'Прогресс внутри исходного ранга'),
    'ware': QT_TRANSLATE_NOOP('CalculatorWindow', 'Продаваемый товар'),
    'count': QT_TRANSLATE_NOOP('CalculatorWindow', 'Число продаваемых единиц'),
    'race': QT_TRANSLATE_NOOP('CalculatorWindow', 'Раса покупателя'),
  };
  const stepNames = {
    '1': QT_TRANSLATE_NOOP('SpinField', 'Больше'),
    '-1': QT_TRANSLATE_NOOP('SpinField', 'Меньше'),
  };

  const byId = function (id) {
    return document.getElementById(id);
  };
  const lists = [byId('rank'), byId('ware'), byId('race')];
  const fields = [byId('progress'), byId('count')];
  const results = ['old-rating', 'delta', 'new-rank', 'new-progress', 'new-rating'].map(byId);
  const hint = byId('hint');
  const refusal = byId('refusal');
  const utf8 = new TextEncoder();
  const fromUtf8 = new TextDecoder();
  // The module once it is ready; until then the page shows what the build wrote into it.
  let module = null;
  // The hint's last answer, worded anew when the language changes: the start's, written by the
  // build as the module gives it, until the module gives its own.
  let advice = table.hint;

  function showTexts() {
    document.documentElement.lang = language;
    const title = qsTranslate('CalculatorWindow', 'Торговый рейтинг');
    document.title = title + ' — Pondrel';
    byId('title').textContent = title;
    document.querySelector('meta[name="description"]').content = qsTranslate(
        'WebPage', 'Калькулятор торгового рейтинга: рейтинг, ранг и прогресс после продажи');
    byId('language-label').textContent = qsTranslate('WebPage', 'Язык');
    Object.keys(captions).forEach(function (id) {
      document.querySelector('label[for="' + id + '"]').textContent = translated(captions[id]);
    });
    Object.keys(descriptions).forEach(function (id) {
      byId(id).title = translated(descriptions[id]);
    });
    document.querySelectorAll('.step').forEach(function (button) {
      button.setAttribute('aria-label', translated(stepNames[button.dataset.steps]));
    });
  }

  // The language choice lists each language by its own name.
  function fillLanguageChoice() {
    const choice = byId('language');
    const current = language;
    table.languages.forEach(function (code) {
      language = code;
      //: The name of the page's language, in that language: the language choice lists it so.
      const name = qsTranslate('WebPage', 'Русский');
      choice.add(new Option(name, code, false, code === current));
      choice.options[choice.options.length - 1].lang = code;
    });
    language = current;
    choice.addEventListener('change', function () {
      language = choice.value;
      showTexts();
      showHint();
    });
  }

  function memoryBytes(address, length) {
    return new Uint8Array(module.memory.buffer, address, length);
  }

  function readText(address, length) {
    return fromUtf8.decode(memoryBytes(address, length));
  }

  // The field's text as typed, copied where the module reads it; its length in bytes.
  function writeField(index) {
    const target = memoryBytes(module.field_text(index), module.field_capacity());
    return utf8.encodeInto(fields[index].value, target).written;
  }

  function fieldTextAfter(index, length) {
    return readText(module.field_text(index), length);
  }

  function showResult(output, text) {
    if (output.textContent !== text) {
      output.textContent = text;
    }
  }

  function adviceFromModule() {
    return {
      answer: module.hint_answer(),
      target: readText(module.text(5), module.text_length(5)),
      more: Number(module.hint_more_units()),
      total: module.hint_total_units(),
      fullSales: module.hint_full_sales(),
      rest: module.hint_rest(),
      perSale: module.units_per_sale(),
    };
  }

  function hintText(advice) {
    if (advice.answer === 0) {
      return qsTranslate('NextRankHint', 'Достигнута вершина рейтинга');
    }
    if (advice.answer === 1) {
      return qsTranslate('NextRankHint', 'Эта продажа не даёт рейтинга');
    }
    if (advice.answer === 2) {
      return arg(qsTranslate('NextRankHint', 'До «%1» этим товаром не дойти'), advice.target);
    }
    let text = arg(qsTranslate('NextRankHint', 'До «%1»: ещё %n шт.', '', advice.more),
                   advice.target);
    if (advice.fullSales >= 0) {
      text += advice.rest > 0 ?
          arg(qsTranslate('NextRankHint', ' (всего %1 = %2 × %3 + %4)'), advice.total,
              advice.fullSales, advice.perSale, advice.rest) :
          arg(qsTranslate('NextRankHint', ' (всего %1 = %2 × %3)'), advice.total,
              advice.fullSales, advice.perSale);
    }
    return text;
  }

  // The live region speaks the hint only when it changes.
  function showHint() {
    const next = hintText(advice);
    if (hint.textContent !== next) {
      hint.textContent = next;
    }
  }

  // The window's recalculation, from the lists and the fields' texts as they stand.
  function recalculate() {
    if (!module) {
      return;
    }
    const progressLength = writeField(0);
    const countLength = writeField(1);
    module.recalculate(lists[0].selectedIndex, progressLength, lists[1].selectedIndex,
                       countLength, lists[2].selectedIndex);
    for (let i = 0; i < results.length; ++i) {
      // An echo of the progress field is shown from the field itself, as typed.
      const text = i === 3 && module.progress_is_echo() ?
          fields[0].value :
          readText(module.text(i), module.text_length(i));
      showResult(results[i], text);
    }
    advice = adviceFromModule();
    showHint();
    fields.forEach(function (field, index) {
      field.setAttribute('aria-valuenow', String(module.field_value(index, writeField(index))));
    });
  }

  // A text the module wrote for the field: set, and recalculated, only where it differs.
  function setFieldText(index, length) {
    const field = fields[index];
    const text = fieldTextAfter(index, length);
    if (length < 0 || text === field.value) {
      return;
    }
    field.value = text;
    field.setSelectionRange(text.length, text.length);
    recalculate();
  }

  function step(index, steps) {
    if (!module) {
      return;
    }
    setFieldText(index, module.step_field(index, writeField(index), steps));
  }

  let refusalTimer = 0;
  // The window beeps at a refused key; the page refuses it and says why to a screen reader,
  // and marks the field for a moment.
  function refuse(index) {
    const spin = fields[index].parentElement;
    spin.classList.add('refused');
    clearTimeout(refusalTimer);
    refusal.textContent = '';
    refusalTimer = setTimeout(function () {
      spin.classList.remove('refused');
    }, 600);
    // Set anew after being emptied, so that a second refusal is spoken again.
    setTimeout(function () {
      refusal.textContent = qsTranslate('WebPage', 'Здесь можно вводить только цифры, + и -');
    }, 30);
  }

  // What typing may put into a spin field: digits, the signs and the language's decimal
  // separator. A paste or a drop passes no filter; the field's length limit applies to all.
  const separators = {};
  function acceptsTyped(text) {
    // The browser reads its locale data on the first ask (some 20 ms), then knows it.
    if (!(language in separators)) {
      separators[language] = (1.5).toLocaleString(language).charAt(1);
    }
    const separator = separators[language];
    for (const character of text) {
      if (!(character >= '0' && character <= '9') && character !== '+' && character !== '-' &&
          character !== separator) {
        return false;
      }
    }
    return true;
  }

  // The fields' length limits and ranges are written into the page by the build.
  function wireField(field, index) {
    let accepted = field.value;
    field.addEventListener('beforeinput', function (event) {
      if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
        event.preventDefault();
      } else if (event.inputType === 'insertText' && event.data !== null &&
                 !acceptsTyped(event.data)) {
        event.preventDefault();
        refuse(index);
      }
    });
    field.addEventListener('input', function (event) {
      // A phone's keyboard may compose what it types, past beforeinput's reach: what it
      // brought in is taken back the same way.
      if (event.inputType === 'insertCompositionText' && !acceptsTyped(field.value)) {
        field.value = accepted;
        refuse(index);
        return;
      }
      accepted = field.value;
      recalculate();
    });
    field.addEventListener('keydown', function (event) {
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        step(index, event.key === 'ArrowUp' ? 1 : -1);
        accepted = field.value;
      }
    });
    // Leaving for another control of the page, or a click beside the fields, brings a value
    // out of the range back into it; switching to another window or tab corrects nothing.
    field.addEventListener('blur', function (event) {
      if (module && (event.relatedTarget || document.hasFocus())) {
        setFieldText(index, module.leave_field(index, writeField(index)));
        accepted = field.value;
      }
    });
  }

  // A stepper steps once when released over it; held, it repeats after 400 ms and then every
  // 100 ms while the pointer stays on it, as the window's arrow buttons do. A mouse puts the
  // focus into the field as the window's buttons do; a finger does not, which would open the
  // phone's keyboard over the page.
  function wireStepper(button, index) {
    const steps = Number(button.dataset.steps);
    let timer = 0;
    let pressed = false;
    let over = false;
    function stop() {
      clearTimeout(timer);
      pressed = false;
    }
    function repeat(delay) {
      timer = setTimeout(function () {
        if (pressed && over) {
          step(index, steps);
        }
        if (pressed) {
          repeat(100);
        }
      }, delay);
    }
    button.addEventListener('pointerdown', function (event) {
      if (event.button !== 0) {
        return;
      }
      event.preventDefault();
      if (event.pointerType === 'mouse') {
        fields[index].focus();
      }
      pressed = true;
      over = true;
      repeat(400);
    });
    button.addEventListener('pointerenter', function () {
      over = true;
    });
    button.addEventListener('pointerleave', function () {
      over = false;
    });
    button.addEventListener('pointerup', stop);
    button.addEventListener('pointercancel', stop);
    button.addEventListener('contextmenu', function (event) {
      event.preventDefault();
    });
    button.addEventListener('click', function () {
      stop();
      step(index, steps);
    });
  }

  function start(exports) {
    module = exports;
    module._initialize();
    // The inputs as they stand, which the player may have changed while the module came.
    recalculate();
    document.documentElement.dataset.ready = 'true';
    // Hosted, the page keeps itself for use offline, fetching its files once it is ready
    // rather than beside them; the single file needs no keeping.
    if ('serviceWorker' in navigator && !byId('pondrel-module') &&
        /^https?:$/.test(location.protocol)) {
      navigator.serviceWorker.register('sw.js').catch(function () {});
    }
  }

  function fromBase64(text) {
    if (Uint8Array.fromBase64) {
      return Uint8Array.fromBase64(text);
    }
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) {
      bytes[i] = binary.charCodeAt(i);
    }
    return bytes;
  }

  // The module's bytes: inlined in the single file, gzipped (the browser reads the whole file
  // before it paints it, and the module's text is then a third as long: the results were shown
  // after 108 ms against 124 ms, medians of 41 in page_bench.py's timing with the ways taking
  // turns, on a busy two-core machine), and fetched beside the page elsewhere, read as bytes,
  // not streamed, so that a server that sends it with a wrong type still serves.
  function moduleBytes() {
    const inlined = byId('pondrel-module');
    if (inlined) {
      return new Response(new Blob([fromBase64(inlined.textContent.trim())]).stream().pipeThrough(
                              new DecompressionStream('gzip')))
          .arrayBuffer();
    }
    return fetch('pondrel.wasm').then(function (response) {
      if (!response.ok) {
        throw new Error(response.status + ' ' + response.statusText);
      }
      return response.arrayBuffer();
    });
  }

  function loadModule() {
    Promise.resolve()
        .then(moduleBytes)
        .then(function (bytes) {
          // Compiled in the background, which leaves the page free for the player's keys: once
          // the module is taken up after the first paint, compiling it at once on the page's
          // thread made the page interactive no sooner (hosted 145 ms, from disk 125 ms, against
          // 144 and 123 ms in the background; medians of 41 in page_bench.py's timing with the
          // ways taking turns, on a busy two-core machine).
          return WebAssembly.instantiate(bytes, {});
        })
        .then(function (result) {
          start(result.instance.exports);
        })
        .catch(function (error) {
          const failure = byId('failure');
          failure.textContent = qsTranslate('WebPage', 'Не удалось загрузить калькулятор') +
              ' (' + error.message + ')';
          failure.hidden = false;
        });
  }

  try {
    showTexts();
    fillLanguageChoice();
    showHint();
  } finally {
    document.documentElement.classList.remove('starting');
  }
  lists.forEach(function (list) {
    list.addEventListener('change', recalculate);
    list.addEventListener('input', recalculate);
  });
  fields.forEach(wireField);
  document.querySelectorAll('.step').forEach(function (button) {
    wireStepper(button, fields.indexOf(button.parentElement.querySelector('input')));
  });
  // The module is taken up once the page is parsed (the single file holds it after this script)
  // and painted: fetched beside the first paint, its transfer slowed that paint (the hosted page
  // showed its results after 108 ms fetching it ahead, 92 ms fetching it once parsed and 84 ms
  // once painted, and was interactive alike, 113, 104 and 110 ms; medians of 41 in
  // page_bench.py's timing with the ways taking turns, on a busy two-core machine). A page
  // loaded out of sight is not painted, and takes it at once.
  function afterFirstPaint() {
    if (document.visibilityState === 'hidden') {
      loadModule();
    } else {
      requestAnimationFrame(function () {
        setTimeout(loadModule, 0);
      });
    }
  }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', afterFirstPaint);
  } else {
    afterFirstPaint();
  }
})();
