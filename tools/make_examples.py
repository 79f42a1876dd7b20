#!/usr/bin/env python3
"""Writes the example programs of examples/ in every shipped language.

Each example is written once with placeholders for the vocabulary; this script fills them in from
the language files, so the examples of all languages stay the same programs.
Run from the repository's top folder: python3 tools/make_examples.py
"""
import configparser
import pathlib

TOP = pathlib.Path(__file__).resolve().parent.parent
LANGUAGES = TOP / "resources" / "Language"

EXAMPLES = {
    "square": """// {square}
[
{FRepeat} 4 {FTimes}
{FStep}
{FStep}
{FStep}
{FRotate}
{FEnd} {SFRepeat}
]
""",
    "staircase": """// {staircase}
[
{FRepeat} 6 {FTimes}
{FStep}
{FRotate}
{FStep}
{FRotate}
{FRotate}
{FRotate}
{FEnd} {SFRepeat}
]
""",
    "spiral": """// {spiral}
{FProcedure} ONE
{FStep}
{FEnd} {SFProcedure}
{FProcedure} TWO
{FExecute} ONE
{FExecute} ONE
{FEnd} {SFProcedure}
{FProcedure} THREE
{FExecute} TWO
{FExecute} ONE
{FEnd} {SFProcedure}
{FProcedure} CORNER
{FRotate}
{FEnd} {SFProcedure}
[
{FRepeat} 8 {FTimes}
{FJump}
{FEnd} {SFRepeat}
{FRotate}
{FRepeat} 10 {FTimes}
{FJump}
{FEnd} {SFRepeat}
{FRotate}
{FRotate}
{FRotate}
{FExecute} ONE
{FExecute} CORNER
{FExecute} ONE
{FExecute} CORNER
{FExecute} TWO
{FExecute} CORNER
{FExecute} TWO
{FExecute} CORNER
{FExecute} THREE
{FExecute} CORNER
{FExecute} THREE
{FExecute} CORNER
{FExecute} THREE
{FExecute} ONE
{FExecute} CORNER
{FExecute} THREE
{FExecute} ONE
]
""",
    "walk-to-edge": """// {walk}
[
{FWhile} {NO_Cond} {Cond1}
{FStep}
{FEnd} {SFCycle}
]
""",
    "comb": """// {comb}
[
{FRepeat} 18 {FTimes}
{FRotate}
{FStep}
{FStep}
{FRotate}
{FRotate}
{FJump}
{FJump}
{FRotate}
{FIf} {NO_Cond} {Cond1} {FThen}
{FStep}
{FElse}
{FRotate}
{FEnd} {SFRepeat}
]
""",
    "recursive-walk": """// {recursive}
{FProcedure} WALK
{FIf} {NO_Cond} {Cond1} {FThen}
{FStep}
{FElse}
{FRotate}
{FIf} {NO_Cond} {Cond1} {FThen}
{FExecute} WALK
{FEnd} {SFProcedure}
[
{FExecute} WALK
]
""",
}

# One line saying what each example does, in the language of its folder.
TITLES = {
    "English": {"square": "A square of side 3", "staircase": "A staircase going down to the right",
                "spiral": "A spiral built from procedures", "walk": "Walk to the edge of the field",
                "comb": "A comb: a tooth at every point, turning at the edge",
                "recursive": "A procedure that calls itself until it reaches the edge"},
    "Romana": {"square": "Un patrat cu latura 3", "staircase": "O scara care coboara spre dreapta",
               "spiral": "O spirala facuta din proceduri", "walk": "Mergi pina la marginea terenului",
               "comb": "Un pieptene: un dinte in fiecare punct, intoarcere la margine",
               "recursive": "O procedura care se cheama singura pina ajunge la margine"},
    "Francais": {"square": "Un carre de cote 3", "staircase": "Un escalier qui descend vers la droite",
                 "spiral": "Une spirale faite de procedures", "walk": "Marcher jusqu'au bord du terrain",
                 "comb": "Un peigne : une dent a chaque point, demi-tour au bord",
                 "recursive": "Une procedure qui s'appelle elle-meme jusqu'au bord"},
    "Deutsch": {"square": "Ein Quadrat mit Seitenlaenge 3", "staircase": "Eine Treppe nach rechts unten",
                "spiral": "Eine Spirale aus Prozeduren", "walk": "Bis zum Rand des Feldes gehen",
                "comb": "Ein Kamm: ein Zahn an jedem Punkt, am Rand drehen",
                "recursive": "Eine Prozedur, die sich selbst aufruft, bis sie den Rand erreicht"},
    "Espanol": {"square": "Un cuadrado de lado 3", "staircase": "Una escalera que baja hacia la derecha",
                "spiral": "Una espiral hecha de procedimientos", "walk": "Caminar hasta el borde del campo",
                "comb": "Un peine: un diente en cada punto, girar en el borde",
                "recursive": "Un procedimiento que se llama a si mismo hasta llegar al borde"},
}


def read_language(path):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read_string(path.read_bytes().decode("latin-1"))
    return dict(parser["Data"])


def main():
    catalogue = configparser.ConfigParser(interpolation=None)
    catalogue.read_string((LANGUAGES / "Language.INI").read_bytes().decode("latin-1"))
    files = catalogue["Files"]
    for n in range(int(files["Files"])):
        name = files[f"File{n}"]
        folder_name = pathlib.Path(name).stem
        words = read_language(LANGUAGES / name)
        words.update(TITLES[folder_name])
        folder = TOP / "examples" / folder_name
        folder.mkdir(parents=True, exist_ok=True)
        for example, text in EXAMPLES.items():
            program = text.format(**words).replace("\n", "\r\n")
            (folder / f"{example}.trv").write_bytes(program.encode("latin-1"))


if __name__ == "__main__":
    main()
