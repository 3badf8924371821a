#!/bin/sh
# Certificates for the transfer tests, made fresh in OUTDIR:
#   ca.pem                      the test CA the client is told to trust
#   server.pem, server.key      "localhost" and 127.0.0.1, signed by the CA
#   other.pem, other.key        "other.invalid" only, signed by the CA
#   selfsigned.pem, selfsigned.key  "localhost" and 127.0.0.1, trusted by no one
# EC keys keep this fast enough to run for every test program.
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 OUTDIR" >&2
  exit 2
fi
out=$1
mkdir -p "$out"
cd "$out"

newkey() {
  openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null
}

newkey ca.key
openssl req -x509 -new -key ca.key -sha256 -days 2 -subj "/CN=Korvan Test CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -out ca.pem 2>/dev/null

# signed NAME SUBJECT_ALT_NAMES
signed() {
  newkey "$1.key"
  openssl req -new -key "$1.key" -subj "/CN=$1" -out "$1.csr" 2>/dev/null
  printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\nsubjectAltName=%s\n' \
    "$2" >"$1.ext"
  openssl x509 -req -in "$1.csr" -CA ca.pem -CAkey ca.key -CAcreateserial -sha256 -days 2 \
    -extfile "$1.ext" -out "$1.pem" 2>/dev/null
  rm -f "$1.csr" "$1.ext"
}

signed server "DNS:localhost,IP:127.0.0.1"
signed other "DNS:other.invalid"

newkey selfsigned.key
openssl req -x509 -new -key selfsigned.key -sha256 -days 2 -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" -out selfsigned.pem 2>/dev/null
