// Drawn by a later change; until then the stage shows nothing here.
export default function TelaAjustes() {
  return null;
}
