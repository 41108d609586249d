"""Reads a balance report page back as XML and prints, as JSON, what a test checks in it.

A page that is not well-formed XML ends the script with status 1 and the parser's reason.
"""
import json
import sys
import xml.etree.ElementTree as ET

XHTML = "{http://www.w3.org/1999/xhtml}"
SVG = "{http://www.w3.org/2000/svg}"


def classes(element):
    return element.get("class", "").split()


def text(element):
    return "".join(element.itertext()).strip()


def cells(row):
    """A row's cells by their first class."""
    return {classes(td)[0]: text(td) for td in row.iter(XHTML + "td") if classes(td)}


def targets(table):
    """Each target row's cells, and the class that colours its verdict."""
    rows = []
    for row in by_class(table, XHTML + "tr", "target"):
        verdict = by_class(row, XHTML + "td", "verdict")[0]
        rows.append(dict(cells(row), verdictClass=classes(verdict)[1]))
    return rows


def by_class(root, tag, name):
    return [e for e in root.iter(tag) if name in classes(e)]


def location(section):
    svgs = list(section.iter(SVG + "svg"))
    plot = svgs[0] if svgs else ET.Element("none")
    series = by_class(plot, SVG + "polyline", "series")
    return {
        "id": section.get("id"),
        "heading": text(section.find(XHTML + "h2")),
        "svgs": len(svgs),
        "series": [classes(line)[1] for line in series],
        "seriesIds": [line.get("id") for line in series],
        "seriesPoints": [len(line.get("points", "").split()) for line in series],
        "purchaseMarks": len(by_class(plot, SVG + "g", "purchase")),
        "fallMarks": len(by_class(plot, SVG + "g", "fall")),
        "summary": cells(by_class(section, XHTML + "table", "summary")[0]),
        "targets": targets(by_class(section, XHTML + "table", "targets")[0]),
        "purchases": [
            cells(row) for row in by_class(section, XHTML + "tr", "purchase")
        ],
    }


def main():
    try:
        root = ET.parse(sys.argv[1]).getroot()
    except ET.ParseError as error:
        sys.exit(f"not well-formed: {error}")
    campaign = [s for s in root.iter(XHTML + "section") if s.get("id") == "campaign"][0]
    table = [t for t in campaign.iter(XHTML + "table") if t.get("id") == "campaign-table"][0]
    links = [
        value
        for element in root.iter()
        for name, value in element.attrib.items()
        if name in ("href", "src") or name.endswith("}href")
    ]
    print(json.dumps({
        "root": root.tag,
        "scripts": sum(1 for _ in root.iter(XHTML + "script")),
        "links": links,
        "campaignTargets": targets(campaign),
        "campaignRows": [cells(row) for row in by_class(table, XHTML + "tr", "location")],
        "campaignTotal": cells(by_class(table, XHTML + "tr", "total")[0]),
        "locations": [location(s) for s in by_class(root, XHTML + "section", "location")],
    }))


main()
