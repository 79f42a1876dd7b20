#!/usr/bin/env python3
"""Writes the shipped lesson of lessons/ in every shipped language, and the reference program
that solves each task (kept with the runner's tests, not shipped).

Each task is written once: its target, start, end and limits, its programs with placeholders
for the vocabulary, and its title and text in every language. This script fills the words in
from the language files, so that the lessons of all languages are the same tasks.
Run from the repository's top folder: python3 tools/make_lessons.py
"""
import configparser
import pathlib

TOP = pathlib.Path(__file__).resolve().parent.parent
LANGUAGES = TOP / "resources" / "Language"
REFERENCES = TOP / "tests" / "runner" / "lessons"

# The names the lesson's procedures are given in each language; none is a word of the language.
NAMES = {
    "English": {"square": "SQUARE", "side": "SIDE", "dash": "DASH"},
    "Romana": {"square": "PATRAT", "side": "LATURA", "dash": "LINIUTA"},
    "Francais": {"square": "CARRE", "side": "COTE", "dash": "TIRET"},
    "Deutsch": {"square": "QUADRAT", "side": "SEITE", "dash": "STRICH"},
    "Espanol": {"square": "CUADRADO", "side": "LADO", "dash": "RAYA"},
}

SIDES = "".join(
    f"{{FProcedure}} {{side}}{n}\n{{FStep}}\n"
    + ("{FRotate}\n" if n == 1 else f"{{FExecute}} {{side}}{n - 1}\n")
    + "{FEnd} {SFProcedure}\n"
    for n in range(1, 6))

# Each task: the file's name, its kind, start, end, limits, target paths, the program a predict
# task shows (draw tasks get none), and the reference that solves it.
TASKS = [
    dict(name="01-line", start="2,2,E", end="6,2", paths=["2,2 E4"],
         reference="[\n{FStep}\n{FStep}\n{FStep}\n{FStep}\n]\n"),
    dict(name="02-corner", start="2,2,E", paths=["2,2 E3 S3"],
         reference="[\n{FStep}\n{FStep}\n{FStep}\n{FRotate}\n{FStep}\n{FStep}\n{FStep}\n]\n"),
    dict(name="03-square", start="2,2,E", end="2,2,E", paths=["2,2 E3 S3 W3 N3"],
         reference="[\n" + "{FStep}\n{FStep}\n{FStep}\n{FRotate}\n" * 4 + "]\n"),
    dict(name="04-jump", start="2,2,E", paths=["2,2 E 4,2 E 6,2 E"],
         reference="[\n{FStep}\n{FJump}\n{FStep}\n{FJump}\n{FStep}\n]\n"),
    dict(name="05-long-line", start="2,2,E", max_lines=5, paths=["2,2 E12"],
         reference="[\n{FRepeat} 12 {FTimes}\n{FStep}\n{FEnd} {SFRepeat}\n]\n"),
    dict(name="06-square-loop", start="2,2,E", end="2,2,E", max_lines=9, paths=["2,2 E4 S4 W4 N4"],
         reference="[\n{FRepeat} 4 {FTimes}\n{FStep}\n{FStep}\n{FStep}\n{FStep}\n{FRotate}\n{FEnd} {SFRepeat}\n]\n"),
    dict(name="07-stairs", start="2,2,E", max_lines=10, paths=["2,2 E S E S E S E S E S"],
         reference="[\n{FRepeat} 5 {FTimes}\n{FStep}\n{FRotate}\n{FStep}\n{FRotate}\n{FRotate}\n{FRotate}\n"
                   "{FEnd} {SFRepeat}\n]\n"),
    dict(name="08-three-squares", start="2,2,E", max_lines=16,
         paths=["2,2 E2 S2 W2 N2", "6,2 E2 S2 W2 N2", "10,2 E2 S2 W2 N2"],
         reference="{FProcedure} {square}\n{FRepeat} 4 {FTimes}\n{FStep}\n{FStep}\n{FRotate}\n{FEnd} {SFRepeat}\n"
                   "{FEnd} {SFProcedure}\n[\n{FRepeat} 3 {FTimes}\n{FExecute} {square}\n{FJump}\n{FJump}\n{FJump}\n"
                   "{FJump}\n{FEnd} {SFRepeat}\n]\n"),
    dict(name="09-to-the-edge", start="3,5,E", end="17,5,E", max_lines=5, paths=["3,5 E14"],
         reference="[\n{FWhile} {NO_Cond} {Cond1}\n{FStep}\n{FEnd} {SFCycle}\n]\n"),
    dict(name="10-around-the-field", start="0,0,E", end="0,0,E", max_lines=8, paths=["0,0 E17 S21 W17 N21"],
         reference="[\n{FRepeat} 4 {FTimes}\n{FWhile} {NO_Cond} {Cond1}\n{FStep}\n{FEnd} {SFCycle}\n{FRotate}\n"
                   "{FEnd} {SFRepeat}\n]\n"),
    dict(name="11-turn-at-the-edge", start="12,3,E", max_lines=8, max_commands=60, paths=["12,3 E5 S14"],
         reference="[\n{FRepeat} 20 {FTimes}\n{FIf} {NO_Cond} {Cond1} {FThen}\n{FStep}\n{FElse}\n{FRotate}\n"
                   "{FEnd} {SFRepeat}\n]\n"),
    dict(name="12-predict-stairs", kind="predict", start="4,4,E", paths=["4,4 E S E S E S"],
         reference="[\n{FRepeat} 3 {FTimes}\n{FStep}\n{FRotate}\n{FStep}\n{FRotate}\n{FRotate}\n{FRotate}\n"
                   "{FEnd} {SFRepeat}\n]\n"),
    dict(name="13-predict-dashes", kind="predict", start="2,8,E", end="8,12",
         paths=["2,8 E 4,8 E 6,8 E 8,8 S 8,10 S"],
         reference="{FProcedure} {dash}\n{FStep}\n{FJump}\n{FEnd} {SFProcedure}\n[\n{FRepeat} 3 {FTimes}\n"
                   "{FExecute} {dash}\n{FEnd} {SFRepeat}\n{FRotate}\n{FExecute} {dash}\n{FExecute} {dash}\n]\n"),
    dict(name="14-spiral", start="8,10,E", max_lines=32, max_commands=200,
         paths=["8,10 E S W2 N2 E3 S3 W4 N4 E5 S5"],
         reference=SIDES + "[\n" + "".join(f"{{FExecute}} {{side}}{n}\n{{FExecute}} {{side}}{n}\n" for n in range(1, 6))
                   + "]\n"),
]

# Title and text of each task, by language; a text line is a line of the task's description.
WORDS = {
    "English": {
        "01-line": ("A first line", ["Tarvo draws a line with every step.", "Draw a line of 4 steps to the right."]),
        "02-corner": ("Round the corner", ["Draw 3 steps to the right, then 3 steps down.", "Rotate turns Tarvo clockwise."]),
        "03-square": ("A square", ["Draw a square of side 3.", "Tarvo ends where it started, facing right."]),
        "04-jump": ("Jumps", ["A jump moves Tarvo without a line.", "Draw three short lines with gaps between them."]),
        "05-long-line": ("A long line", ["Draw a line of 12 steps.", "Your program may have at most 5 lines: repeat the step."]),
        "06-square-loop": ("A square with a loop", ["Draw a square of side 4 in at most 9 lines."]),
        "07-stairs": ("Stairs", ["Draw 5 stairs going down to the right, in at most 10 lines."]),
        "08-three-squares": ("Three squares", ["Draw three squares of side 2 in a row.",
                                               "Write a procedure that draws one square, and call it."]),
        "09-to-the-edge": ("To the edge", ["Walk to the right edge of the field, drawing.",
                                           "Use a while loop: do not count the steps."]),
        "10-around-the-field": ("Around the field", ["Draw the border of the whole field.",
                                                     "The sides are not equal: let Tarvo find the edge."]),
        "11-turn-at-the-edge": ("Turn at the edge", ["Walk right; at the edge turn and walk down.",
                                                     "Use if-else inside a loop, in at most 8 lines."]),
        "12-predict-stairs": ("What will it draw? (1)", ["Read the program and predict its drawing.", "Then run it."]),
        "13-predict-dashes": ("What will it draw? (2)", ["The program calls a procedure.", "Predict the drawing, then run it."]),
        "14-spiral": ("A spiral", ["Draw the spiral: each side a little longer.",
                                   "Let procedures call each other."]),
    },
    "Romana": {
        "01-line": ("Prima linie", ["Tarvo desenează o linie la fiecare pas.", "Desenează o linie de 4 pași spre dreapta."]),
        "02-corner": ("După colț", ["Desenează 3 pași spre dreapta, apoi 3 pași în jos.", "Rotirea îl întoarce pe Tarvo în sensul acelor de ceas."]),
        "03-square": ("Un pătrat", ["Desenează un pătrat cu latura 3.", "Tarvo se oprește de unde a pornit, cu fața spre dreapta."]),
        "04-jump": ("Salturi", ["Un salt îl mută pe Tarvo fără linie.", "Desenează trei linii scurte cu goluri între ele."]),
        "05-long-line": ("O linie lungă", ["Desenează o linie de 12 pași.", "Programul poate avea cel mult 5 linii: repetă pasul."]),
        "06-square-loop": ("Un pătrat cu o buclă", ["Desenează un pătrat cu latura 4 în cel mult 9 linii."]),
        "07-stairs": ("Scări", ["Desenează 5 trepte care coboară spre dreapta, în cel mult 10 linii."]),
        "08-three-squares": ("Trei pătrate", ["Desenează trei pătrate cu latura 2, unul lângă altul.",
                                              "Scrie o procedură care desenează un pătrat și cheam-o."]),
        "09-to-the-edge": ("Până la margine", ["Mergi desenând până la marginea din dreapta.",
                                               "Folosește o buclă cât timp: nu număra pașii."]),
        "10-around-the-field": ("În jurul terenului", ["Desenează marginea întregului teren.",
                                                       "Laturile nu sunt egale: lasă-l pe Tarvo să găsească marginea."]),
        "11-turn-at-the-edge": ("Întoarcere la margine", ["Mergi spre dreapta; la margine întoarce-te și mergi în jos.",
                                                          "Folosește dacă-altfel într-o buclă, în cel mult 8 linii."]),
        "12-predict-stairs": ("Ce va desena? (1)", ["Citește programul și ghicește desenul.", "Apoi execută-l."]),
        "13-predict-dashes": ("Ce va desena? (2)", ["Programul cheamă o procedură.", "Ghicește desenul, apoi execută-l."]),
        "14-spiral": ("O spirală", ["Desenează spirala: fiecare latură puțin mai lungă.",
                                    "Lasă procedurile să se cheme una pe alta."]),
    },
    "Francais": {
        "01-line": ("Une première ligne", ["Tarvo trace une ligne à chaque pas.", "Trace une ligne de 4 pas vers la droite."]),
        "02-corner": ("Au coin", ["Trace 3 pas vers la droite, puis 3 pas vers le bas.", "Tourner fait pivoter Tarvo dans le sens des aiguilles d'une montre."]),
        "03-square": ("Un carré", ["Trace un carré de côté 3.", "Tarvo finit là où il a commencé, tourné vers la droite."]),
        "04-jump": ("Des sauts", ["Un saut déplace Tarvo sans tracer.", "Trace trois traits courts séparés par des vides."]),
        "05-long-line": ("Une longue ligne", ["Trace une ligne de 12 pas.", "Ton programme a au plus 5 lignes : répète le pas."]),
        "06-square-loop": ("Un carré avec une boucle", ["Trace un carré de côté 4 en au plus 9 lignes."]),
        "07-stairs": ("Un escalier", ["Trace 5 marches qui descendent vers la droite, en au plus 10 lignes."]),
        "08-three-squares": ("Trois carrés", ["Trace trois carrés de côté 2 côte à côte.",
                                              "Écris une procédure qui trace un carré, et appelle-la."]),
        "09-to-the-edge": ("Jusqu'au bord", ["Avance en traçant jusqu'au bord droit du terrain.",
                                             "Utilise une boucle tant que : ne compte pas les pas."]),
        "10-around-the-field": ("Le tour du terrain", ["Trace le bord de tout le terrain.",
                                                       "Les côtés ne sont pas égaux : laisse Tarvo trouver le bord."]),
        "11-turn-at-the-edge": ("Tourner au bord", ["Avance vers la droite ; au bord, tourne et descends.",
                                                    "Utilise si-sinon dans une boucle, en au plus 8 lignes."]),
        "12-predict-stairs": ("Que va-t-il tracer ? (1)", ["Lis le programme et prédis son dessin.", "Puis exécute-le."]),
        "13-predict-dashes": ("Que va-t-il tracer ? (2)", ["Le programme appelle une procédure.", "Prédis le dessin, puis exécute-le."]),
        "14-spiral": ("Une spirale", ["Trace la spirale : chaque côté un peu plus long.",
                                      "Laisse les procédures s'appeler entre elles."]),
    },
    "Deutsch": {
        "01-line": ("Eine erste Linie", ["Tarvo zeichnet bei jedem Schritt eine Linie.", "Zeichne eine Linie von 4 Schritten nach rechts."]),
        "02-corner": ("Um die Ecke", ["Zeichne 3 Schritte nach rechts, dann 3 Schritte nach unten.", "Drehen dreht Tarvo im Uhrzeigersinn."]),
        "03-square": ("Ein Quadrat", ["Zeichne ein Quadrat mit Seitenlänge 3.", "Tarvo endet, wo er begann, und schaut nach rechts."]),
        "04-jump": ("Sprünge", ["Ein Sprung bewegt Tarvo ohne Linie.", "Zeichne drei kurze Striche mit Lücken dazwischen."]),
        "05-long-line": ("Eine lange Linie", ["Zeichne eine Linie von 12 Schritten.", "Dein Programm darf höchstens 5 Zeilen haben: wiederhole den Schritt."]),
        "06-square-loop": ("Ein Quadrat mit Schleife", ["Zeichne ein Quadrat mit Seitenlänge 4 in höchstens 9 Zeilen."]),
        "07-stairs": ("Eine Treppe", ["Zeichne 5 Stufen nach rechts unten, in höchstens 10 Zeilen."]),
        "08-three-squares": ("Drei Quadrate", ["Zeichne drei Quadrate mit Seitenlänge 2 nebeneinander.",
                                               "Schreibe eine Prozedur, die ein Quadrat zeichnet, und rufe sie auf."]),
        "09-to-the-edge": ("Bis zum Rand", ["Geh zeichnend bis zum rechten Rand des Feldes.",
                                            "Nimm eine Solange-Schleife: zähle die Schritte nicht."]),
        "10-around-the-field": ("Um das Feld herum", ["Zeichne den Rand des ganzen Feldes.",
                                                      "Die Seiten sind nicht gleich lang: lass Tarvo den Rand finden."]),
        "11-turn-at-the-edge": ("Am Rand abbiegen", ["Geh nach rechts; am Rand dreh dich und geh nach unten.",
                                                     "Nimm Wenn-Sonst in einer Schleife, in höchstens 8 Zeilen."]),
        "12-predict-stairs": ("Was wird es zeichnen? (1)", ["Lies das Programm und sage seine Zeichnung voraus.", "Dann führe es aus."]),
        "13-predict-dashes": ("Was wird es zeichnen? (2)", ["Das Programm ruft eine Prozedur auf.", "Sage die Zeichnung voraus, dann führe es aus."]),
        "14-spiral": ("Eine Spirale", ["Zeichne die Spirale: jede Seite etwas länger.",
                                       "Lass Prozeduren einander aufrufen."]),
    },
    "Espanol": {
        "01-line": ("Una primera línea", ["Tarvo dibuja una línea con cada paso.", "Dibuja una línea de 4 pasos hacia la derecha."]),
        "02-corner": ("La esquina", ["Dibuja 3 pasos a la derecha y luego 3 pasos hacia abajo.", "Girar hace girar a Tarvo en el sentido de las agujas del reloj."]),
        "03-square": ("Un cuadrado", ["Dibuja un cuadrado de lado 3.", "Tarvo termina donde empezó, mirando a la derecha."]),
        "04-jump": ("Saltos", ["Un salto mueve a Tarvo sin dibujar.", "Dibuja tres rayas cortas con huecos entre ellas."]),
        "05-long-line": ("Una línea larga", ["Dibuja una línea de 12 pasos.", "Tu programa puede tener como máximo 5 líneas: repite el paso."]),
        "06-square-loop": ("Un cuadrado con un bucle", ["Dibuja un cuadrado de lado 4 en como máximo 9 líneas."]),
        "07-stairs": ("Una escalera", ["Dibuja 5 escalones que bajan hacia la derecha, en como máximo 10 líneas."]),
        "08-three-squares": ("Tres cuadrados", ["Dibuja tres cuadrados de lado 2 en fila.",
                                                "Escribe un procedimiento que dibuje un cuadrado y llámalo."]),
        "09-to-the-edge": ("Hasta el borde", ["Camina dibujando hasta el borde derecho del campo.",
                                              "Usa un bucle mientras: no cuentes los pasos."]),
        "10-around-the-field": ("Alrededor del campo", ["Dibuja el borde de todo el campo.",
                                                        "Los lados no son iguales: deja que Tarvo encuentre el borde."]),
        "11-turn-at-the-edge": ("Girar en el borde", ["Camina a la derecha; en el borde gira y baja.",
                                                      "Usa si-sino dentro de un bucle, en como máximo 8 líneas."]),
        "12-predict-stairs": ("¿Qué dibujará? (1)", ["Lee el programa y predice su dibujo.", "Luego ejecútalo."]),
        "13-predict-dashes": ("¿Qué dibujará? (2)", ["El programa llama a un procedimiento.", "Predice el dibujo y luego ejecútalo."]),
        "14-spiral": ("Una espiral", ["Dibuja la espiral: cada lado un poco más largo.",
                                      "Deja que los procedimientos se llamen entre sí."]),
    },
}

PYTHON_CODECS = {"ISO-8859-15": "iso8859_15", "ISO-8859-16": "iso8859_16", "ISO-8859-1": "latin-1"}


def read_language(path):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read_string(path.read_bytes().decode("latin-1"))
    codepage = parser.get("Encoding", "Codepage", fallback="ISO-8859-1")
    return dict(parser["Data"]), PYTHON_CODECS[codepage]


def task_text(task, language, words, program):
    title, text = WORDS[pathlib.Path(language).stem][task["name"]]
    lines = ["; A Tarvo task", "[Task]", f"Language={language}", f"Kind={task.get('kind', 'draw')}", f"Title={title}"]
    lines += [f"Text{i}={t}" for i, t in enumerate(text, 1)]
    lines.append(f"Start={task['start']}")
    if "end" in task:
        lines.append(f"End={task['end']}")
    if "max_lines" in task:
        lines.append(f"MaxLines={task['max_lines']}")
    if "max_commands" in task:
        lines.append(f"MaxCommands={task['max_commands']}")
    lines += ["", "[Target]"] + [f"Path{i}={p}" for i, p in enumerate(task["paths"], 1)]
    if program:
        lines += ["", "[Program]"] + [f"Line{i}={p}" for i, p in enumerate(program.splitlines(), 1)]
    return "".join(line + "\r\n" for line in lines)


def main():
    catalogue = configparser.ConfigParser(interpolation=None)
    catalogue.read_string((LANGUAGES / "Language.INI").read_bytes().decode("latin-1"))
    files = catalogue["Files"]
    for n in range(int(files["Files"])):
        language = files[f"File{n}"]
        folder_name = pathlib.Path(language).stem
        words, codec = read_language(LANGUAGES / language)
        keywords = {v for k, v in words.items() if k.startswith(("F", "SF", "Cond", "NO_"))}
        names = NAMES[folder_name]
        assert not keywords & set(names.values()), f"a procedure name is a word of {language}"
        words.update(names)
        lessons = TOP / "lessons" / folder_name
        references = REFERENCES / folder_name
        lessons.mkdir(parents=True, exist_ok=True)
        references.mkdir(parents=True, exist_ok=True)
        for task in TASKS:
            reference = task["reference"].format(**words)
            shown = reference if task.get("kind") == "predict" else ""
            (lessons / f"{task['name']}.tvt").write_bytes(task_text(task, language, words, shown).encode(codec))
            (references / f"{task['name']}.trv").write_bytes(reference.replace("\n", "\r\n").encode(codec))


if __name__ == "__main__":
    main()
